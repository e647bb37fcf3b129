#pragma once
// What the level controller's files share: the session's values it reads, the delays a note
// meets the line by, and the small helpers of stage templates and note sprites.
#include <charconv>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/game_constants.h"
#include "foundation/level_controller.h"
#include "play/note_theme_data.h"
#include "ui/setting_controller.h"

namespace game_controller_detail {


constexpr const char* kMapInUseKey = "MAP-InUseCharacter";
constexpr const char* kDefaultMap = "default-map";
constexpr const char* kNoteSkinKey = "NOTE-InUseCharacter";
constexpr const char* kDefaultNoteSkin = "default-note";
constexpr const char* kMissingCharacter =
    "Character selection khong ton tai trong Resources/chars. Kiem tra lai id cua nhan vat trong "
    "CharacterSelectCell->characterModel";
constexpr const char* kMissingNoteSkin =
    "Character selection khong ton tai trong Resources/notes. Kiem tra lai id cua nhan vat trong "
    "CharacterSelectCell->characterModel";
constexpr const char* kBadAnimation = "Co animation null hoac khong hop le";
// Lane receptors lie under the notes, heads over their bodies, splashes over everything.
constexpr int kReceptorOrder = 90;
constexpr int kBodyOrder = 99;
constexpr int kHeadOrder = 100;
// Seconds an opening video may take to get ready before it is skipped.
constexpr float kVideoReadySeconds = 10;

inline std::string Number(double value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(value));
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

// Hundredths of a millisecond as text: "-125ms", "12.5ms", "0.01ms".
inline std::string OffsetText(long long centiMs) {
    const bool negative = centiMs < 0;
    const long long a = negative ? -centiMs : centiMs;
    std::string text = negative ? "-" : "";
    text += std::to_string(a / 100);
    if (const long long rest = a % 100; rest != 0) {
        text += '.';
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10) text += static_cast<char>('0' + rest % 10);
    }
    return text + "ms";
}

inline LevelController* Session() { return LevelController::ins.get(); }

inline int SessionDifficulty() {
    const LevelController* s = Session();
    return s ? static_cast<int>(s->gameDifficultMode) : static_cast<int>(DifficultMode::normal);
}

inline std::string DifficultySuffix(int difficulty) {
    if (difficulty == static_cast<int>(DifficultMode::easy)) return "-easy";
    if (difficulty == static_cast<int>(DifficultMode::hard)) return "-hard";
    return {};
}

inline float NoteDelaySeconds() { return SettingController::timeNoteDelay() / 1000.0f; }

// The seconds a note's chart time lies before the moment its box meets the line.
inline float LineDelay() {
    return GameConstants::DELAY_TIME_PLAY_MUSIC + GameConstants::DELAY_TIME_DEFAULT + NoteDelaySeconds();
}

// A stage template's copy, placed under parent with the template's own local placement.
inline engine::Object* CopyTemplate(const engine::Handle<engine::Object>& source, engine::Object* parent) {
    engine::Object* original = source.get();
    if (!original) return nullptr;
    engine::Object* copy = engine::World::Instantiate(original, parent, false);
    copy->SetName(original->name());
    return copy;
}

inline std::vector<engine::SpritePtr> ToList(const NoteThemeData::LaneSprites& sprites) {
    return {sprites.begin(), sprites.end()};
}

inline engine::SpriteRenderer* ChildRenderer(engine::Object* parent, const char* name) {
    engine::Object* o = parent ? parent->Find(name) : nullptr;
    return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
}

inline void SetOrder(engine::SpriteRenderer* r, int order) {
    if (r) r->sortingOrder = order;
}


}  // namespace game_controller_detail
