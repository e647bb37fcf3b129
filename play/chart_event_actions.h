#pragma once
// What a stage does when one of its chart events comes due: zoom the view,
// make a character play an animation, swap a character for another of its
// side, show a lyric line, shake the stage or the camera, change the scroll
// speed. Values come from the chart as text; a value that cannot be read is
// logged and the event does what it still can, never more.
#include <optional>
#include <string>
#include <string_view>

class Character;
class GameController;
namespace Vorn {
struct NoteEventItem;
}

class ChartEventActions {
public:
    // Defaults of an Add_Camera_Zoom with empty values.
    static constexpr float kDefaultMapZoom = 0.015f;
    static constexpr float kDefaultCameraZoom = 0.03f;
    // The scroll-speed ramp, so a newer change replaces one still under way.
    static constexpr const char* kSpeedRampId = "chart-scroll-speed";

    // The three ways a chart names a character, each with its own words and numbers.
    enum class Side { Player, Opponent, Girlfriend, None };
    // Play_Animation's value 2: "bf"/"boyfriend", "gf"/"girlfriend" (any case, blanks around),
    // else a whole number: 1 the player, 2 the girlfriend, anything else the opponent.
    static Side AnimationSide(std::string_view value);
    // Change_Character's side number from value 1, compared exactly: "gf"/"girlfriend" 2,
    // "dad"/"opponent" 1, else a whole number (0 when it is none): 0 the player, 1 the
    // opponent, 2 the girlfriend, others no side.
    static int ChangeSide(std::string_view value);
    // A number in the invariant form ("1.5"), blanks around allowed; none when it is not one.
    static std::optional<float> ReadNumber(std::string_view text);

    explicit ChartEventActions(GameController& level) : level_(level) {}

    // The entry's own actions first, then the stage action its trigger type names.
    void Perform(const Vorn::NoteEventItem& item);

    void AddCameraZoom(const std::string& mapValue, const std::string& cameraValue);
    void PlayAnimation(const std::string& animation, const std::string& who);
    void ChangeCharacter(const std::string& side, const std::string& name);
    void Lyric(const std::string& textObject, const std::string& text);
    void ScreenShake(const std::string& mapValue, const std::string& cameraValue);
    void ChangeScrollSpeed(const std::string& factorValue, const std::string& durationValue);

private:
    // The character on a side now, as the roles stand after a swap of sides.
    Character* CharacterOf(Side side) const;

    GameController& level_;
};
