#pragma once
// A singing character: a sprite drawn by an animator with one state per pose.
// A note of lane d strikes pose d ("Sing" + d), a long note holds it
// ("SingLongStart" + d ... "SingLongEnd" + d), a miss shows "MissNote" + d and
// a purple tint, and every beat fires "Idle" at a speed matched to the tempo
// ("IdleSpeed", "SingLongSpeed" + i). Every parameter is tested for
// existence first, so content may leave poses out. A mirrored character
// (`isSwapCharacter`) exchanges directions 0 and 3, and 4 and 7.
//
// Content record "chars/<id>.json" (read by CharacterLoader; every member
// optional, named after the field it sets):
//
//   {
//     "animator": "chars/hero_anim.json",      animator controller (engine format)
//     "picture": "chars/hero.xml#idle0000",    sprite shown before the animator's first frame
//     "idleClip": "idle",                       animator state of the idle loop
//     "singLongClip": ["holdLeft", "holdDown", "holdUp", "holdRight"],   states, index 0 to 7
//     "idleSpeedScale": 1,
//     "icon": "chars/hero.xml#icon0000", "iconDie": "chars/hero.xml#iconDie0000",
//     "offsetShowCam": 1,
//     "footTranform": [0, 0],                   foot point, local to the character
//     "focusCameraTranform": [0, 2],            fixed camera focus point (none when left out)
//     "isBoyfriendTemplate": false,
//     "characterSelectionScale": 1, "focusScale": 1,
//     "color": [1, 1, 1, 1], "colorTime": 0,    tint and its fade time
//     "colorChangeWhenMiss": [0.333, 0.157, 0.757, 1],
//     "tag": "", "tags": [],
//     "isCustomHealthBarColor": false, "healthBarColor": [1, 1, 1, 1],
//     "corruptedCharacter": "hero-corrupted",   character shown in corrupted mode; on a stage it is made
//                                               hidden beside this one, with this one as its way back
//     "scale": [1, 1], "sortingOrder": 0
//   }
//
// Sprite references are what engine::SpriteResolver reads ("atlas.xml#frame"
// or a picture path). Colours are 0..1, alpha optional. For the idle loop to
// follow the tempo, the controller's idle state takes its speed from a float
// "IdleSpeed" (default 1) through "speedParameter"; holds likewise from
// "SingLongSpeed" + i.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "music/level_stage.h"

class LevelStage;

class Character : public engine::Cloneable<Character> {
public:
    static constexpr engine::Color kDefaultMissColor{85 / 255.0f, 40 / 255.0f, 193 / 255.0f, 1};

    engine::Handle<engine::Animator> animator;
    std::string idleClip;                 // animator state of the idle loop
    std::vector<std::string> singLongClip;  // animator states of the long-note holds, index 0 to 7
    float idleSpeedScale = 1;
    engine::SpritePtr icon;
    engine::SpritePtr iconDie;
    float offsetShowCam = 1;
    engine::Handle<engine::Object> footTranform;
    engine::Handle<engine::Object> focusCameraTranform;
    bool isBoyfriendTemplate = false;
    float characterSelectionScale = 1;
    float focusScale = 1;
    engine::Color color = engine::Color::White();
    float colorTime = 0;  // seconds SetColor fades over
    engine::Color colorChangeWhenMiss = kDefaultMissColor;
    bool isSwapCharacter = false;
    std::string tag;
    std::vector<std::string> tags;
    bool isCustomHealthBarColor = false;
    engine::Color healthBarColor = engine::Color::White();
    engine::Handle<Character> corruptedCharacter;
    engine::Handle<Character> normalCharacter;
    float idleSpeed = 1;
    float lastBpm = 0;
    engine::Handle<engine::SpriteRenderer> bodyRenderer;
    bool isPlayingAnimation = false;

    Character() = default;
    Character(const Character& other);

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

    // The singer's four operations, by direction.
    void Sing(int direction);
    void SingLongStart(int direction);
    void SingLongEnd(int direction);
    void MissNote(int direction);
    // Back to the idle loop; the speeds follow the tempo.
    void Idle(float bpm);
    // The beat listener.
    void Tick(int bpm) { Idle(static_cast<float>(bpm)); }

    // Listens to the level's beat with Idle; once only, and it stops when the
    // character goes (or is told to), so a replaced character leaves the beat.
    void ListenToBeat(LevelStage* level);
    void StopListeningToBeat();
    bool isListeningToBeat() const;

    // Plays the animator state named like the clip and ignores sing, miss and
    // idle calls for the clip's length.
    void PlayAnimation(std::string_view clip);
    // The controller's states named name, else those whose name contains it.
    void PlayAnimationByName(std::string_view name);
    void ChangeAnimator(std::shared_ptr<const engine::AnimatorController> controller);

    // Stores the tint and fades the sprite to it over seconds.
    void SetColor(engine::Color tint, float seconds);
    void ChangeColorWhenMiss(engine::Color tint) { colorChangeWhenMiss = tint; }
    float GetAlpha() const;
    void SetAlpha(float alpha);

    engine::Vec3 GetFootPosition() const;
    // Moves the character so that its foot lands on point.
    void SetPosition(engine::Vec3 point);
    // Centre of the sprite's bounds; the character's own position without a sprite.
    engine::Vec3 GetCenterPosition() const;
    engine::Vec3 GetLeftPosition() const;
    engine::Vec3 GetRightPosition() const;
    engine::Vec3 GetBottomPosition() const;
    engine::Object* GetFocusTransform() const { return focusCameraTranform.get(); }
    engine::Vec3 GetFocusScale() const;
    void SetSortingOrder(int order);
    int GetSortingOrder() const;

    // "Sing" + 3 for "Sing" + 0 on a mirrored character, and so on.
    int MapDirection(int direction) const;
    // The named animation's lock, cleared once its time is up.
    bool IsLocked();

private:
    bool Has(const std::string& parameter) const;
    void Fire(const std::string& parameter);
    // The sing-like trigger for direction, falling back to direction - 4 for 4 to 7.
    void FireWithFallback(std::string_view word, int direction);
    void ResetLongTriggers();
    void ApplyColor(engine::Color tint);
    void UpdateAnimationSpeeds(float bpm);
    float StateLength(std::string_view state) const;

    double lockedUntil_ = 0;
    LevelStage::Ref beatOwner_;
    int beatListener_ = 0;
};
