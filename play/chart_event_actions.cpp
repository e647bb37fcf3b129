/*
 * Turns a chart event, a kind with two text values, into a change on the stage. Perform lets the
 * item run its own Invoke, then passes both values to the action for that kind, which reads them
 * with the small parsers below and falls back to a default, a log line or no action when they make
 * no sense. Zooms and scroll speed go through the level, while shakes start their tweens directly.
 * Characters are picked by side, and the session's swap flag exchanges the player's and the
 * opponent's.
 */
#include "play/chart_event_actions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "foundation/session/level_controller.h"
#include "music/character.h"
#include "music/data_event_handler.h"
#include "music/map_data.h"
#include "music/music_controller.h"
#include "music/note_event_item.h"
#include "play/camera_focus.h"
#include "play/game_controller.h"
#include "ui/kit/text_animation.h"

using Vorn::NoteEventTriggerType;

namespace {

// Shakes swing 10 times with the tween library's usual randomness and die out.
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
// Lets one strength serve both moves and turns: 0.1 shifts by 0.1 units or turns by 9 degrees.
constexpr float kShakeDegreesPerStrength = 90;

// Returns a view into the caller's text without copying, so the result lives no longer than that
// text. The cast matters because isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// A whole number written exactly so, blanks included; 0 when it is not one.
int WholeNumberOr0(std::string_view s) {
    // from_chars stops at the first character that does not fit, so the end check is what turns
    // "2x" into 0 instead of 2. It skips no leading blanks either, so " 2" also gives 0.
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty() ? value : 0;
}

// Without a precision, to_chars writes the shortest text that reads back as the same float, so
// 0.1f shows as "0.1".
std::string Text(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

struct Shake {
    float duration = 0;
    float strength = 0;
};

// "duration,strength"; a missing or unreadable part counts as 0.
Shake ReadShake(std::string_view value) {
    // Without a comma the whole text is the duration and the strength is 0, which ShakeTarget
    // treats as no shake. The split is at the first comma, so "0.5,0.1,3" leaves "0.1,3" as the
    // strength, which is unreadable and counts as 0.
    const size_t comma = value.find(',');
    const std::string_view first = value.substr(0, comma);
    const std::string_view second = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
    return {ChartEventActions::ReadNumber(first).value_or(0), ChartEventActions::ReadNumber(second).value_or(0)};
}

void ShakeTarget(engine::Object* target, const Shake& s, const DataEventHandler* switches) {
    // Leaves before the Kill below, so a shake with no time or no strength does not stop tweens
    // already running on the target.
    if (!target || !(s.duration > 0) || s.strength == 0) return;
    engine::Tweens::Kill(target);
    // Without a handler in the scene a shake moves the target and neither turns nor scales it.
    // With one, its three switches are independent and can start up to three tweens together.
    const bool position = switches ? switches->isShakePostion : true;
    const bool rotation = switches ? switches->isShakeRotation : false;
    const bool scale = switches ? switches->isShakeScale : false;
    // A flat stage: moves and scales in the picture's plane, turns about the view axis.
    if (position)
        engine::Tweens::ShakePosition(target, s.duration, {s.strength, s.strength, 0}, kShakeVibrato, kShakeRandomness);
    if (rotation)
        engine::Tweens::ShakeRotation(target, s.duration, {0, 0, s.strength * kShakeDegreesPerStrength},
                                      kShakeVibrato, kShakeRandomness);
    if (scale)
        engine::Tweens::ShakeScale(target, s.duration, {s.strength, s.strength, 0}, kShakeVibrato, kShakeRandomness);
}

bool SidesSwapped() { return LevelController::ins && LevelController::ins->isSwapCharacter; }

}  // namespace

// Accepts the text only when all of it, blanks at the ends aside, is one finite number: " 1.5 "
// gives 1.5, while "", "1.5s" and "inf" give nothing. Callers can therefore tell an unreadable
// value from a real 0 and choose their own fallback.
std::optional<float> ChartEventActions::ReadNumber(std::string_view text) {
    const std::string_view s = Trim(text);
    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Words are matched in any letter case. What is neither a known word nor 1 or 2 means the
// opponent, so "dad", "0" and an empty value all end there.
ChartEventActions::Side ChartEventActions::AnimationSide(std::string_view value) {
    const std::string word = Lower(Trim(value));
    if (word == "bf" || word == "boyfriend") return Side::Player;
    if (word == "gf" || word == "girlfriend") return Side::Girlfriend;
    switch (WholeNumberOr0(value)) {
        case 1: return Side::Player;
        case 2: return Side::Girlfriend;
        default: return Side::Opponent;
    }
}

// Numbers the sides differently from AnimationSide: here 0 is the player, 1 the opponent and 2 the
// girlfriend. Unknown text becomes 0, which is how "bf" reaches the player. The words must match
// exactly, letter case included.
int ChartEventActions::ChangeSide(std::string_view value) {
    if (value == "gf" || value == "girlfriend") return 2;
    if (value == "dad" || value == "opponent") return 1;
    return WholeNumberOr0(value);
}

// Player and Opponent mean the chart's sides: with the swap on, Player returns the map's opPlayer
// and Opponent its myPlayer. The girlfriend is not affected. The result is null without a map or
// for Side::None, so callers check it.
Character* ChartEventActions::CharacterOf(Side side) const {
    const MapData* map = level_.mapData.get();
    if (!map) return nullptr;
    const bool swapped = SidesSwapped();
    switch (side) {
        case Side::Player: return (swapped ? map->opPlayer : map->myPlayer).get();
        case Side::Opponent: return (swapped ? map->myPlayer : map->opPlayer).get();
        case Side::Girlfriend: return map->girlFriendPlayer.get();
        case Side::None: break;
    }
    return nullptr;
}

void ChartEventActions::Perform(const Vorn::NoteEventItem& item) {
    // Runs for each kind of event, including those without a stage action, and before the stage
    // changes.
    item.Invoke();
    const std::string& v1 = item.mappingEventData1;
    const std::string& v2 = item.mappingEventData2;
    switch (item.triggerType) {
        case NoteEventTriggerType::Add_Camera_Zoom: AddCameraZoom(v1, v2); return;
        case NoteEventTriggerType::Play_Animation: PlayAnimation(v1, v2); return;
        case NoteEventTriggerType::Change_Character: ChangeCharacter(v1, v2); return;
        case NoteEventTriggerType::Lyric: Lyric(v1, v2); return;
        case NoteEventTriggerType::Screen_Shake: ScreenShake(v1, v2); return;
        case NoteEventTriggerType::Change_Scroll_Speed: ChangeScrollSpeed(v1, v2); return;
        // Breaks instead of returning, so an event of kind None reaches the log lines below, as
        // does a number outside the enum.
        case NoteEventTriggerType::None: break;
    }
    // An event the game has no stage action for is said once and passed over.
    if (item.triggerType != NoteEventTriggerType::None)
        engine::Log::Warning("Chart event of unknown kind " + std::to_string(static_cast<int>(item.triggerType)) +
                             " is skipped");
    else if (!item.eventName.empty() && item.eventName != "None")
        engine::Log::Info("Chart event '" + item.eventName + "' has no stage action");
}

void ChartEventActions::AddCameraZoom(const std::string& mapValue, const std::string& cameraValue) {
    // An empty value asks for the default, while text that cannot be read leaves the optional
    // empty and cancels both zooms below.
    const std::optional<float> a = mapValue.empty() ? kDefaultMapZoom : ReadNumber(mapValue);
    std::optional<float> b = cameraValue.empty() ? kDefaultCameraZoom : ReadNumber(cameraValue);
    if (!a || !b) {
        engine::Log::Error("Add_Camera_Zoom: '" + (a ? cameraValue : mapValue) + "' is not a number, no zoom");
        return;
    }
    // The same limit as in CameraFocus, checked here as well because *b + 1 is a divisor further
    // down.
    if (!(*b + 1 > CameraFocus::kMinZoomFactor)) {
        engine::Log::Warning("Add_Camera_Zoom: a camera zoom of " + cameraValue + " would turn the view over: " +
                             Text(kDefaultCameraZoom) + " is used");
        b = kDefaultCameraZoom;
    }
    const MusicController* music = level_.musicController.get();
    // Both zooms take one beat of the song, or one beat at the default tempo when there is no
    // music or it has no beat length yet.
    const float beat = music && music->timePerBeat > 0 ? music->timePerBeat : 60.0f / BPMTick::kDefaultBpm;
    // Takes the camera's magnification back out of the map. By CameraFocus's formulas a camera
    // zoom of 0.25 magnifies 1.25 times, and 0.25 / 1.25 = 0.2 brings the map to 0.8, so with a
    // map zoom of 0 it keeps its size on screen. A map value of 0.5 would pass 0.3.
    level_.SetMapZoom(*a - *b / (*b + 1), beat);
    level_.SetCameraZoom(*b, beat);
}

void ChartEventActions::PlayAnimation(const std::string& animation, const std::string& who) {
    engine::Log::Info("Anim to play: " + animation + " charcter " + who);
    Character* c = CharacterOf(AnimationSide(who));
    if (!c) {
        engine::Log::Warning("Can not find character to play animation");
        return;
    }
    c->PlayAnimationByName(animation);
}

void ChartEventActions::ChangeCharacter(const std::string& sideValue, const std::string& name) {
    const int sideNumber = ChangeSide(sideValue);
    engine::Log::Info("Auto Change_Character: " + sideValue + " to " + name + " Char type " + std::to_string(sideNumber));
    // The order must match the numbers ChangeSide returns. A number outside 0 to 2 becomes
    // Side::None and ends the event without a change.
    static constexpr std::array<Side, 3> kSides{Side::Player, Side::Opponent, Side::Girlfriend};
    const Side side = sideNumber >= 0 && sideNumber < 3 ? kSides[static_cast<size_t>(sideNumber)] : Side::None;
    MapData* map = level_.mapData.get();
    if (!map || side == Side::None) return;
    const bool swapped = SidesSwapped();
    // Picks the list by the same swap rule as CharacterOf, so the current character and the
    // candidates come from the same side: the player's list is opPlayers when swapped, and the
    // opponent's is then myPlayers.
    std::vector<engine::Handle<Character>>& list = side == Side::Girlfriend ? map->girlFriendPlayers
                                                   : (side == Side::Player) != swapped ? map->myPlayers
                                                                                       : map->opPlayers;
    Character* current = CharacterOf(side);
    if (!current) {
        if (side != Side::Girlfriend) engine::Log::Warning("Can not find character to change");
        return;
    }
    if (current->object()->name() == name) return;
    // The character on stage may not be in its side's list. Adding it now lets a later event bring
    // it back by name once it is hidden.
    if (std::none_of(list.begin(), list.end(), [current](const auto& h) { return h.get() == current; }))
        list.emplace_back(current);
    const std::string wanted = Lower(Trim(name));
    Character* next = nullptr;
    // Names are compared without letter case or outer blanks, and the first match wins when two
    // share a name.
    for (const engine::Handle<Character>& h : list)
        if (Character* c = h.get(); c && Lower(Trim(c->object()->name())) == wanted) {
            next = c;
            break;
        }
    if (!next) {
        engine::Log::Info("Can not find character name " + wanted);
        return;
    }
    // The name in other letters is the one already shown: hiding it would leave the side empty.
    if (next == current) return;
    next->object()->SetActive(true);
    // The newcomer takes over the current alpha, so a faded singer is replaced by an equally faded
    // one. It has to be read before the next line sets it to 0.
    next->SetAlpha(current->GetAlpha());
    current->SetAlpha(0);
    current->object()->SetActive(false);
    switch (side) {
        case Side::Player: map->ChangeMyPlayerInMap(next->object()); break;
        case Side::Opponent: map->ChangeOpPlayerInMap(next->object()); break;
        case Side::Girlfriend: map->ChangeGirlfriendInMap(next->object()); break;
        case Side::None: break;
    }
}

void ChartEventActions::Lyric(const std::string& textObject, const std::string& text) {
    MapData* map = level_.mapData.get();
    TextAnimation* line = nullptr;
    if (map && !textObject.empty())
        if (engine::Object* named = map->object()->Find(textObject)) line = named->GetComponent<TextAnimation>();
    // Reached when no object was named, the name was not found, or the named object has no
    // TextAnimation. The first one found under the map then shows the text.
    if (!line && map) {
        const std::vector<TextAnimation*> all = map->object()->GetComponentsInChildren<TextAnimation>(true);
        if (!all.empty()) line = all.front();
    }
    if (!line) {
        engine::Log::Warning("Can not find TextAnimation component InGameShowText");
        return;
    }
    line->Play(text);
}

void ChartEventActions::ScreenShake(const std::string& mapValue, const std::string& cameraValue) {
    const DataEventHandler* switches = DataEventHandler::ins.get();
    MapData* map = level_.mapData.get();
    ShakeTarget(map ? map->object() : nullptr, ReadShake(mapValue), switches);
    engine::Camera* camera = level_.mainCamera.get();
    const Shake cameraShake = ReadShake(cameraValue);
    // ShakeTarget stops the tweens bound to the camera's object, but zoom tweens are bound to the
    // camera component and need their own Kill. The condition repeats ShakeTarget's, so an event
    // that shakes just the map does not cut a camera zoom short.
    if (camera && cameraShake.duration > 0 && cameraShake.strength != 0) engine::Tweens::Kill(camera);
    ShakeTarget(camera ? camera->object() : nullptr, cameraShake, switches);
}

void ChartEventActions::ChangeScrollSpeed(const std::string& factorValue, const std::string& durationValue) {
    // An unreadable factor counts as 1 and keeps the speed; an unreadable duration counts as 0 and
    // applies the change at once.
    float factor = ReadNumber(factorValue).value_or(1);
    const float duration = ReadNumber(durationValue).value_or(0);
    if (!(factor > 0)) {
        engine::Log::Warning("A scroll-speed factor of " + factorValue + " is ignored");
        factor = 1;
    }
    // The factor applies to the speed at this moment, not to a fixed base: from 10, a factor of
    // 1.5 leads to 15.
    const float from = level_.boxSpeed;
    const float to = from * factor;
    engine::Log::Info("Change scroll speed from " + Text(from) + " to " + Text(to) + "in " + Text(duration));
    // Comes before the immediate change too, since a ramp still running would overwrite the new
    // speed on its next step.
    engine::Tweens::Kill(kSpeedRampId);
    if (!(duration > 0)) {
        level_.ChangeSpeed(to);
        return;
    }
    GameController* level = &level_;
    engine::Tweens::Value(from, to, duration, [level](float v) { level->ChangeSpeed(v); })
        .SetEase(engine::Ease::Linear)
        .SetTarget(level)
        .SetId(kSpeedRampId);
}
