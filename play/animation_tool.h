#pragma once
// The operations a stage's scripted animations call by name, each with at most one
// argument given as text: look and character swaps, camera focus and zoom, health,
// score, the word puzzle, sounds, note mappings, the week's song list and the
// scripted events the activity hub hears of. The level keeps none of its own
// state here; a tool is made for each call.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class Character;
class GameController;
class NoteMappingData;

namespace engine {
class Object;
}

class AnimationTool {
public:
    // level may be null: the operations that act on a level then do nothing.
    explicit AnimationTool(GameController* level) : level_(level) {}

    // Runs the operation called op; false (and a log line) for an unknown name or an argument it cannot read.
    bool Call(std::string_view op, const std::string& arg);

    // "a:b", both decimal numbers with a point whatever the locale; nothing when either is not a number.
    static std::optional<std::pair<float, float>> ParseZoom(std::string_view text);
    // The whole-number form ("7") or the decimal form ("0.5") of a numeric argument.
    struct Number {
        bool isWhole = true;
        int whole = 0;
        float value = 0;
    };
    static std::optional<Number> ParseNumber(std::string_view text);

    // The player's character (the map's opPlayer when the session swapped the sides) and the other one.
    Character* GetMyCharacter() const;
    Character* GetOpponentCharacter() const;

    void FocusCharacter(int which);
    void ChangeMainPlayerHealth(float amount);
    void ChangeBfHealth(float amount);
    void AddGameScore(const Number& value);
    void MappingNote(const NoteMappingData& data);
    void ShowTextGameController(int seconds);
    void ChangeListSongWeekStoryMode(const std::string& text);
    void FireActionEvent(const std::string& eventId);

    // Drops the target's runtime rules equal to a new rule in id, tag and side, then appends the new rules.
    static void ReplaceNoteMappings(const NoteMappingData* added, NoteMappingData* target);

private:
    static bool IsSwapped();
    // A child of the level's stage by path, or null.
    engine::Object* MapChild(const std::string& path) const;

    GameController* level_;
};
