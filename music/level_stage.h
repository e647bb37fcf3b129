#pragma once
// What the stage, its singers and the song's clock ask of the level playing
// them. The level controller lives above this layer and answers to it; the
// music side finds the level now playing through Current().
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class BeatTickEvent;
class Character;
class MapData;
class MusicController;
namespace Vorn {
struct NoteEventItem;
}

class LevelStage;

// A reference to a level that reads as absent once the level has gone.
class LevelStageRef {
public:
    LevelStageRef() = default;
    LevelStageRef(LevelStage* stage);
    LevelStage* get() const { return holder_ ? stage_ : nullptr; }
    LevelStage* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = LevelStageRef(); }

private:
    engine::Handle<engine::Component> holder_;
    LevelStage* stage_ = nullptr;
};

class LevelStage {
public:
    using Ref = LevelStageRef;

    virtual ~LevelStage() = default;

    // The level now playing; null when there is none.
    static LevelStage* Current() { return current_.get(); }

    // The component the level lives in (its lifetime is the level's).
    virtual engine::Component* StageHolder() = 0;
    virtual MusicController* StageMusic() const = 0;
    virtual MapData* StageMap() const = 0;
    // World units a second the notes travel.
    virtual float StageBoxSpeed() const = 0;
    // The song clock's beat event; none until the level has one.
    virtual BeatTickEvent* GetBeatEvent() = 0;
    // A chart event's action (camera zoom, animation, character change, lyric, shake, speed).
    virtual void HandleEvent(const Vorn::NoteEventItem& item) = 0;
    // The countdown (mode 1 from the level's start, 0 after a revival).
    virtual void startGame(int mode) = 0;
    // Jumps the song and the chart ahead.
    virtual void SkipTime(float seconds) = 0;
    virtual void ReloadScene() = 0;
    virtual void FocusCharacter(Character* character) = 0;
    virtual void SetMapZoom(float zoom, float duration) = 0;
    // The health bar shows the singers of the stage again / its corrupted look.
    virtual void RefreshHealthBar() = 0;
    virtual void ShowHealthBarCorrupted() = 0;
    // The full-screen effect of a corrupted opponent.
    virtual void ShowCorruptedScreen(bool shown) = 0;
    // The opponent's tint while corrupted and after; none keeps its own.
    virtual std::optional<engine::Color> CorruptedColor() const = 0;
    virtual std::optional<engine::Color> NormalColor() const = 0;
    // What the stage sits under, for stages that take over mid-song; none by default.
    virtual engine::Object* StageBackground() { return nullptr; }
    // The stage's singers and beat-moved parts join or leave the song's beat.
    virtual void ListenToStageBeat(MapData* /*map*/, bool /*listen*/) {}
    // Whether the stage's scripted story acts in this level (not in a duel of two people).
    virtual bool PlaysStory() const { return true; }
    // A stage's scripted call of the level's animation tool, by name with one argument as text.
    virtual void CallAnimationTool(const std::string& /*op*/, const std::string& /*arg*/) {}

protected:
    // The level calls these as it starts and as it goes.
    void BecomeCurrentStage() { current_ = Ref(this); }
    void StopBeingCurrentStage() {
        if (current_.get() == this) current_.reset();
    }

private:
    static inline Ref current_;
};

inline LevelStageRef::LevelStageRef(LevelStage* stage) : holder_(stage ? stage->StageHolder() : nullptr), stage_(stage) {}
