/*
 * Runs a stage script's named operations on the level being played. Call logs the operation, reads
 * its text argument and passes the value to a method here, to the level or to a shared object such
 * as the session or the audio manager. It returns false for an unknown name or an argument it
 * cannot read; a missing level, character or map object is passed over and still gives true.
 * Player and opponent are looked up with the session's character swap taken into account.
 */
#include "play/animation_tool.h"

#include <charconv>
#include <memory>

#include "engine/anim/animator_controller.h"
#include "engine/log/log.h"
#include "foundation/session/level_controller.h"
#include "music/audio/audio_manager2.h"
#include "music/character.h"
#include "music/map_data.h"
#include "music/note_mapping_data.h"
#include "play/action_event_activity.h"
#include "play/game_controller.h"
#include "play/health_bar.h"
#include "play/player_health2.h"
#include "play/text_game_controller.h"
#include "progress/activity/game_activity_center.h"

namespace {

// A decimal number with a point, whatever the locale; the whole text must be the number.
std::optional<float> ParseFloat(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars takes no plus sign, so one is removed to let "+5" read as 5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must reach the end of the text: "0.3" reads, "0.3s" gives nothing.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// "0.3:0.4" gives 0.3 and 0.4. Only the first colon splits, so "1:2:3" leaves "2:3" as the second
// half, which is not a number, and the whole text is refused. An empty half is refused too.
std::optional<std::pair<float, float>> AnimationTool::ParseZoom(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto a = ParseFloat(text.substr(0, colon));
    const auto b = ParseFloat(text.substr(colon + 1));
    if (!a || !b) return std::nullopt;
    return std::make_pair(*a, *b);
}

std::optional<AnimationTool::Number> AnimationTool::ParseNumber(std::string_view text) {
    const auto value = ParseFloat(text);
    if (!value) return std::nullopt;
    Number n;
    n.value = *value;
    // Whole is a matter of spelling, not value: "2" is whole, while "2.0" and "2e1" are not.
    // AddGameScore depends on the difference.
    n.isWhole = text.find_first_of(".eE") == std::string_view::npos;
    // The fraction is cut off, so 2.9 gives 2; the code here uses whole only when isWhole is set.
    // The value has passed through a float, which holds whole numbers exactly up to 16777216.
    n.whole = static_cast<int>(*value);
    return n;
}

// Without a session the sides count as not swapped.
bool AnimationTool::IsSwapped() {
    const LevelController* session = LevelController::ins.get();
    return session && session->isSwapCharacter;
}

// After a swap the player's character is the one in the map's opPlayer slot, and
// GetOpponentCharacter mirrors this. Null without a level or a map.
Character* AnimationTool::GetMyCharacter() const {
    const MapData* map = level_ ? level_->mapData.get() : nullptr;
    if (!map) return nullptr;
    return IsSwapped() ? map->opPlayer.get() : map->myPlayer.get();
}

Character* AnimationTool::GetOpponentCharacter() const {
    const MapData* map = level_ ? level_->mapData.get() : nullptr;
    if (!map) return nullptr;
    return IsSwapped() ? map->myPlayer.get() : map->opPlayer.get();
}

// A result other than null implies that level_ is set; Call relies on this.
engine::Object* AnimationTool::MapChild(const std::string& path) const {
    const MapData* map = level_ ? level_->mapData.get() : nullptr;
    return map && !path.empty() ? map->object()->Find(path) : nullptr;
}

// 0 is the girlfriend, 1 the player, and any other number the opponent. A character that is not
// there is passed on to the level as null.
void AnimationTool::FocusCharacter(int which) {
    if (!level_) return;
    Character* target = nullptr;
    if (which == 0) target = level_->mapData ? level_->mapData->girlFriendPlayer.get() : nullptr;
    else if (which == 1) target = GetMyCharacter();
    else target = GetOpponentCharacter();
    level_->FocusCharacter(target);
}

// The level counts losses, so the sign is turned: a gain of 5 becomes DecreaseHP(-5).
void AnimationTool::ChangeMainPlayerHealth(float amount) {
    if (level_) level_->DecreaseHP(-amount);
}

// The amount is written for the unswapped side. With the characters swapped, 5 reaches the main
// player as -5.
void AnimationTool::ChangeBfHealth(float amount) { ChangeMainPlayerHealth(IsSwapped() ? -amount : amount); }

// A whole number is passed on as points, any other as a share of the current score. At a score of
// 2000, "0.5" gives 1000 and "1.0" gives 2000, but "1" gives 1.
void AnimationTool::AddGameScore(const Number& value) {
    if (!level_) return;
    if (value.isWhole) level_->updateScore(value.whole);
    else level_->updateScore(static_cast<int>(static_cast<float>(level_->scoreKeeper.score) * value.value));
}

// A rule in force is replaced when its id, tag and noteType all match a new one; the others keep
// their order and the new rules follow them. Erasing has to come first, or the rules just added
// would match and be removed as well. Only listRuntime changes, not the target's list.
void AnimationTool::ReplaceNoteMappings(const NoteMappingData* added, NoteMappingData* target) {
    if (!added || !target) return;
    std::vector<NoteMappingItem>& runtime = target->listRuntime;
    std::erase_if(runtime, [added](const NoteMappingItem& item) {
        for (const NoteMappingItem& n : added->list)
            if (n.id == item.id && n.tag == item.tag && n.noteType == item.noteType) return true;
        return false;
    });
    runtime.insert(runtime.end(), added->list.begin(), added->list.end());
}

// Each call starts from a copy of the stage's present rules, or from an empty set when it has
// none. Whoever still holds the former pointer keeps the former rules.
void AnimationTool::MappingNote(const NoteMappingData& data) {
    MapData* map = level_ ? level_->mapData.get() : nullptr;
    if (!map) return;
    // The stage's own copy: the rules may be shared with the template it was made from.
    map->noteMappingData = map->noteMappingData ? std::make_shared<NoteMappingData>(*map->noteMappingData)
                                                : std::make_shared<NoteMappingData>();
    ReplaceNoteMappings(&data, map->noteMappingData.get());
}

void AnimationTool::ShowTextGameController(int seconds) {
    if (!level_) return;
    if (TextGameController* puzzle = TextGameController::ins.get()) puzzle->Play(seconds);
}

// Does nothing outside story mode. The update flag is raised after the list has changed, so code
// that acts on it finds the new list.
void AnimationTool::ChangeListSongWeekStoryMode(const std::string& text) {
    LevelController* session = LevelController::ins.get();
    if (!level_ || !session || session->gameMode != GameMode::StoryMode) return;
    session->ChangeListSongWeek(text);
    session->needUpdateListSong = true;
}

// Needs no level. An empty id is not checked here, because Call refuses it beforehand.
void AnimationTool::FireActionEvent(const std::string& eventId) {
    GameActivityCenter::Instance()->PushActivity(std::make_shared<ActionEventActivity>(ActionEvent{eventId}));
}

bool AnimationTool::Call(std::string_view op, const std::string& arg) {
    engine::Log::Info("Animation tool: " + std::string(op) + "(" + arg + ")");
    // Logs the argument and returns false, so a branch can leave with a single return.
    auto bad = [&] {
        engine::Log::Warning("Animation tool: " + std::string(op) + " cannot read '" + arg + "'");
        return false;
    };
    // Loads the animator controller named by arg and gives it to the character. Without a level or
    // a character nothing is loaded, so a wrong name goes unreported then.
    auto character = [&](Character* c) {
        if (!level_ || !c) return true;
        auto controller = engine::AnimatorController::Load(arg);
        if (!controller) return bad();
        c->ChangeAnimator(std::move(controller));
        return true;
    };
    if (op == "ChangeMyPlayer") {
        engine::Log::Info("Change my player");
        return character(GetMyCharacter());
    }
    if (op == "ChangeOpponentPlayer") {
        engine::Log::Info("ChangeOpponentPlayer");
        return character(GetOpponentCharacter());
    }
    if (op == "ChangeGirlfriendPlayer") {
        engine::Log::Info("ChangeGirlfriendPlayer");
        return character(level_ && level_->mapData ? level_->mapData->girlFriendPlayer.get() : nullptr);
    }
    // These three take the path of an object already inside the map, while the three above take
    // the name of an animator controller to load.
    if (op == "ChangeMyPlayerInMap" || op == "ChangeOpPlayerInMap" || op == "ChangeGirlFriendInMap") {
        MapData* map = level_ ? level_->mapData.get() : nullptr;
        engine::Object* child = MapChild(arg);
        if (!map || !child) return true;
        if (op == "ChangeMyPlayerInMap") map->ChangeMyPlayerInMap(child);
        else if (op == "ChangeOpPlayerInMap") map->ChangeOpPlayerInMap(child);
        else map->ChangeGirlfriendInMap(child);
        return true;
    }
    if (op == "FocusCharacter") {
        const auto n = ParseNumber(arg);
        // "1.0" is refused here, as it is not written as a whole number.
        if (!n || !n->isWhole) return bad();
        FocusCharacter(n->whole);
        return true;
    }
    if (op == "FocusTargetObject") {
        // level_ needs no check of its own, since MapChild finds nothing without a level. The same
        // holds for ChangeTapArea.
        if (engine::Object* target = MapChild(arg)) level_->FocusObject(target);
        return true;
    }
    if (op == "UnFocusTargetObjectIn") {
        const auto n = ParseNumber(arg);
        // The argument is judged before the level, so a misspelt number is reported even when no
        // level is set.
        if (!n) return bad();
        if (level_) level_->SetTimeCameraFocusObject(n->value);
        return true;
    }
    if (op == "LockFocusCharacter" || op == "UnlockFocusCharacter") {
        if (!level_) return true;
        if (op == "LockFocusCharacter") level_->LockFocusCharacter();
        else level_->UnlockFocusCharacter();
        return true;
    }
    if (op == "SetCameraZoom" || op == "SetMapZoom") {
        const auto zoom = ParseZoom(arg);
        if (!zoom) return bad();
        if (!level_) return true;
        if (op == "SetCameraZoom") level_->SetCameraZoom(zoom->first, zoom->second);
        else level_->SetMapZoom(zoom->first, zoom->second);
        return true;
    }
    if (op == "ChangeTapArea") {
        if (engine::Object* area = MapChild(arg)) level_->ChangeTapArea(area);
        return true;
    }
    if (op == "ChangeMainPlayerHealth" || op == "ChangeBfHealth") {
        const auto n = ParseNumber(arg);
        if (!n) return bad();
        if (op == "ChangeMainPlayerHealth") ChangeMainPlayerHealth(n->value);
        else ChangeBfHealth(n->value);
        return true;
    }
    if (op == "ChangePlayerHealth2" || op == "SetPlayerHealth2") {
        const auto n = ParseNumber(arg);
        // Unlike AddGameScore, a fraction is not taken as a share here but refused.
        if (!n || !n->isWhole) return bad();
        if (PlayerHealth2* second = PlayerHealth2::ins.get()) {
            if (op == "ChangePlayerHealth2") second->Change(n->whole);
            else second->SetHP(n->whole);
        }
        return true;
    }
    if (op == "AddGameScore") {
        const auto n = ParseNumber(arg);
        if (!n) return bad();
        AddGameScore(*n);
        return true;
    }
    if (op == "ShowTextGameController") {
        const auto n = ParseNumber(arg);
        if (!n || !n->isWhole) return bad();
        ShowTextGameController(n->whole);
        return true;
    }
    if (op == "PlaySound") {
        // An empty name is ignored here, whereas PlayBGMusic below takes it as the order to stop
        // the music.
        if (!arg.empty()) AudioManager2::Instance()->PlaySFX(arg);
        return true;
    }
    if (op == "PlayBGMusic") {
        if (arg.empty()) AudioManager2::Instance()->StopBGM();
        else AudioManager2::Instance()->PlayBGMusic(std::string_view(arg));
        return true;
    }
    if (op == "MappingNote") {
        // The last argument turns exceptions off: broken text comes back as a discarded value,
        // which is not an object and is refused on the next line.
        engine::Json json = engine::Json::parse(arg, nullptr, false);
        if (!json.is_object()) return bad();
        auto data = NoteMappingData::FromJson(json, [](const std::string&) { return nullptr; });
        if (!data) return bad();
        MappingNote(*data);
        return true;
    }
    if (op == "ChangeListSongWeekStoryMode") {
        ChangeListSongWeekStoryMode(arg);
        return true;
    }
    if (op == "FireActionEvent") {
        if (arg.empty()) return bad();
        FireActionEvent(arg);
        return true;
    }
    // Every branch above returns, so this point is reached only when no name matched. A new
    // operation must return from its own block too, or it would run and then be reported as
    // unknown.
    engine::Log::Warning("Animation tool: no operation " + std::string(op));
    return false;
}
