#pragma once
// The ball-hop level: the ordinary level's life cycle (stage, countdown,
// health, pause, revival, results) with no falling notes and no tap line. The
// opponent sings its records by the clock; the ball and its track report the
// player's landings and falls back here, and the camera pans between the
// singers as the records come due.
#include <optional>

#include "engine/input/lane_keys.h"
#include "foundation/lumbo_level_data.h"
#include "music/lumbo/level_generator.h"
#include "music/lumbo/player.h"
#include "play/game_controller.h"

namespace Lumbo {

class GameUI;
class LumboMusicController;
class LumboGameManager;

class LumboGameController : public GameController, public LumboTrackHost, public LumboBallHost {
public:
    // Above the characters' feet the judgement text floats this high.
    static constexpr float kTextAboveFeet = 1.7f;
    static constexpr float kTextScale = 1.5f;
    static constexpr float kMapScale = 1.3f;
    static constexpr float kFocusSeconds = 0.5f;

    bool isMustHit = true;  // the player's side of the records
    engine::Handle<GameUI> hud;
    // The height the characters' feet are brought up to after loading (none: left as they stand).
    engine::Handle<engine::Object> characterFootTrans;

    LumboMusicController* lumboMusic() const;
    LumboGameManager* manager() const;

    // ---- The track's questions ----
    LumboNoteRecord* GetNextNote(bool mustHit) override;
    LumboNoteRecord* GetNextNoteTemp(bool mustHit) override;
    float CurrentSongTime() const override;
    float BallSpeed() const override;
    float BallDepth() const override;
    LumboNoteRecord* GetOpNoteByTime(float time, bool mustHit);

    // ---- The singers ----
    void PlayCharacterSing(int lane, bool isPlayer);
    void PlayCharacterSingLongStart(int lane, bool isPlayer);
    void PlayCharacterSingLongEnd(int lane, bool isPlayer);
    void PlayCharacterMiss(int lane, bool isPlayer);
    // A record's moment: the camera follows the side that sings, once a record, at most once
    // every MIN_TIME_CHANGE_FOCUS seconds.
    using GameController::OnBoxTriggerPrefectLine;
    void OnBoxTriggerPrefectLine(LumboNoteRecord& record);
    // A fall: the wrong-tap penalty, unless ghost tapping or a lucky item forgives it; no lane animation.
    void MissPressButton(int lane, bool isNoteDownToUp) override;

    // A landing's points (with any lucky boost) and its judgement text.
    void ScoreLanding(int points, TouchedState state);

    // ---- The ball's questions ----
    bool IsPaused() const override;
    bool IsPlaying() const override;
    engine::Vec3 PlatformPosition(const LumboPlatform& platform) const override;
    void OnLanded(const LumboLanding& landing) override;
    void OnFellThrough(const LumboPlatform& missed) override;
    void OnRevived(const LumboPlatform& platform, float songTime) override;

    // ---- The ordinary level, replaced ----
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void FocusCharacter(Character* character) override;
    TextScoreBonusEffect* GetTextScoreBonusEffect() override;
    void PauseGame() override;
    void Revival(bool halfHealth) override;
    void PreGameOver() override;

    // Where the camera goes for a record due now: the player's side (true), the opponent's
    // (false), or nowhere. focusedOnPlayer: the side it was last sent to.
    static std::optional<bool> FocusTarget(const LumboNoteRecord& record, bool isMustHit, bool focusedOnPlayer,
                                           float secondsSinceFocus);

    // The lane of a record's note.
    static int LaneOf(const LumboNoteRecord& record) { return ((record.noteId % kLanes) + kLanes) % kLanes; }

protected:
    engine::Task LoadGame(std::shared_ptr<Song> song) override;
    engine::Task LoadTapArea() override;
    void ScaleLinesToCamera(float oldSize, float newSize) override;
    void OnMusicStarted() override;
    engine::Task GoToHomeCor() override;
    const char* ProgressionPrefix() const override;
    void HandleTouch() override {}

private:
    Character* MainSinger(bool isPlayer) const;
    void FocusSide(bool playerSide, const LumboNoteRecord& record);
    void AlignFeet();
    void RefreshHud();

    bool focusedOnPlayer_ = false;  // the side the camera was last sent to
    float lastFocusTime_ = -1000;
    int hudScore_ = -1;
    int hudStars_ = -1;
    std::vector<std::vector<SDL_Keycode>> savedLaneKeys_;
};

}  // namespace Lumbo
