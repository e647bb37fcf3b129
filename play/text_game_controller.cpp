/*
 * Runs a word puzzle from its record to its outcome. CreateFromText makes the canvas, Read fills
 * the rows and call lists, Build lays out a hidden panel, and Play picks a word and opens it. Taps
 * and typed keys meet in OnLetterTapped, and the countdown ends in HandleTimeUp. The panel's
 * active flag is the one sign that a round is on, so Close clears it and later taps or timeouts
 * are dropped. The slot, cover, letter and button vectors share one index, and Build must have
 * filled them before Play.
 */
#include "play/text_game_controller.h"

#include <algorithm>
#include <cctype>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/lane_keys.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/random_util.h"
#include "foundation/record_reader.h"
#include "foundation/time_count_down.h"
#include "music/audio/audio_manager2.h"
#include "play/game_controller.h"
#include "ui/kit/canvas_scale_match_modifier.h"
#include "ui/kit/popup_style.h"

namespace {

// Over the HUD and the story box: the puzzle is what the player must look at.
constexpr int kCanvasOrder = 12;
constexpr float kSlotSize = 52;
constexpr float kGap = 8;

// Centres count items around x = 0, one step being 52 + 8 = 60 units. Four letters stand at -90,
// -30, 30 and 90; a full row of eight runs from -210 to 210.
float RowX(int k, int count) { return (k - (count - 1) / 2.0f) * (kSlotSize + kGap); }

}  // namespace

// The puzzle is told on the press, after the onTap listeners; the release reaches only onTapUp.
void OnTapSprite::OnPointerDown(engine::PointerEvent&) {
    engine::Log::Info("Sprite Clicked Down" + object()->name());
    onTap.Invoke();
    if (messageObject) messageObject(this);
}

void OnTapSprite::OnPointerUp(engine::PointerEvent&) {
    engine::Log::Info("Sprite Clicked Up" + object()->name());
    onTapUp.Invoke();
}

TextGameController* TextGameController::Create(engine::Object* parent, const std::string& id) {
    auto path = engine::Resources::Join(kFolder, id + ".json");
    // An id that Join turns down and a file that does not load end alike, with no puzzle and no
    // canvas made.
    std::optional<std::string> text = path ? engine::Resources::LoadText(*path) : std::nullopt;
    if (!text) {
        engine::Log::Warning("No word puzzle rows at " + std::string(kFolder) + id + ".json");
        return nullptr;
    }
    return CreateFromText(parent, *text);
}

TextGameController* TextGameController::CreateFromText(engine::Object* parent, const std::string& text) {
    engine::Canvas* canvas = engine::Canvas::Create("TextGameCanvas", kCanvasOrder);
    canvas->object()->AddComponent<CanvasScaleMatchModifier>()->referenceSize = {540, 960};
    if (parent) canvas->object()->SetParent(parent, false);
    auto* puzzle = canvas->object()->AddComponent<TextGameController>();
    // A failed Read does not stop the build. Text that is no object leaves dataConfig empty, and
    // RandomText then answers with kFallbackWord.
    if (!puzzle->Read(text)) engine::Log::Warning("Word puzzle rows are not a record: the fallback word");
    puzzle->Build();
    return puzzle;
}

bool TextGameController::Read(const std::string& text) {
    // With exceptions off, broken text gives a discarded value, which fails is_object; the rows
    // and lists are then left untouched.
    engine::Json record = engine::Json::parse(text, nullptr, false);
    if (!record.is_object()) return false;
    bool ok = true;
    dataConfig.clear();
    if (auto rows = record.find("dataConfig"); rows != record.end() && rows->is_array()) {
        for (const engine::Json& row : *rows) {
            TextGameTextList r;
            RecordReader in(row);
            in.Read("time", r.time);
            in.Read("percent", r.percent);
            in.Read("listText", r.listText);
            // One bad row makes the result false, yet it is kept and the rows after it are still
            // read.
            ok = ok && in.ok();
            dataConfig.push_back(std::move(r));
        }
    }
    auto calls = [&](const char* key, std::vector<AnimationCall>& out) {
        auto it = record.find(key);
        // A missing key empties its list, so no calls linger from an earlier Read.
        out = it != record.end() && it->is_array() ? ReadAnimationCalls(*it) : std::vector<AnimationCall>();
    };
    calls("onCompleteText", onCompleteText);
    calls("onOutOfTime", onOutOfTime);
    calls("onWrongText", onWrongText);
    calls("onTrueText", onTrueText);
    calls("onClose", onClose);
    return ok;
}

// Meant to run once per puzzle: the vectors are only appended to, and a second run would add a
// second set of slots.
void TextGameController::Build() {
    engine::Object* root = object();
    engine::RectTransform* panel = PopupStyle::AddPanel(root, "TextGamePanel");
    panel->anchorMin = panel->anchorMax = {0.5f, 0.5f};
    panel->pivot = {0.5f, 0.5f};
    panel->anchoredPosition = {0, -120};
    // 8 * 60 + 24 = 504 units, which fits the canvas's 540 reference width.
    panel->sizeDelta = {kSlots * (kSlotSize + kGap) + 24, 220};
    engine::Object* p = panel->object();
    panel_ = p;
    engine::Object* timer = UiStyle::Place(p, "TimeCountDown", UiStyle::Placing::Centred({0.5f, 0}, {0, 24}, {120, 36}))->object();
    UiStyle::AddText(timer, "", 26, UiStyle::kGold, engine::Alignment::Center, true);
    timeCountDown_ = timer->AddComponent<TimeCountDown>();
    for (int k = 0; k < kSlots; ++k) {
        const float x = RowX(k, kSlots);
        engine::Image* slot = UiStyle::Panel(p, "Slot" + std::to_string(k),
                                            UiStyle::Placing::Centred({0.5f, 0}, {x, 90}, {kSlotSize, kSlotSize}),
                                            engine::Color::FromRGBA8(250, 244, 255), 10);
        engine::Text* letter = UiStyle::FillText(slot->object(), "Letter", "", 30, UiStyle::kNight,
                                                 engine::Alignment::Center, true);
        engine::Image* cover = UiStyle::Panel(slot->object(), "Cover", UiStyle::Placing::Centred({0.5f, 0.5f}, {0, 0}, {kSlotSize, kSlotSize}),
                                              UiStyle::kPink, 10);
        UiStyle::FillText(cover->object(), "Mark", "?", 28, engine::Color::FromRGBA8(255, 255, 255), engine::Alignment::Center, true);
        slots_.push_back(slot->object());
        covers_.push_back(cover->object());
        slotLetters_.push_back(letter);
        engine::Button* button = UiStyle::PillButton(p, "Letter" + std::to_string(k),
                                                     UiStyle::Placing::Centred({0.5f, 0}, {x, 164}, {kSlotSize, kSlotSize}),
                                                     UiStyle::kSky, 12, "", 30, UiStyle::kNight);
        auto* tap = button->object()->AddComponent<OnTapSprite>();
        buttons_.push_back(tap);
    }
    // Hidden until Play, so IsShowing is false and Update ignores the keyboard.
    p->SetActive(false);
}

void TextGameController::Start() {
    ins = this;
}

void TextGameController::OnDestroy() {
    if (ins.get() == this) ins.reset();
}

void TextGameController::Update() {
    if (!IsShowing()) return;
    // The pause panel's keys are not answers.
    if (const GameController* level = GameController::THIS.get(); level && level->gameState == GameState::PAUSE) return;
    for (char c = 'a'; c <= 'z'; ++c) {
        const SDL_Keycode key = static_cast<SDL_Keycode>(c);
        // The lane keys still play notes during a puzzle, so they must not count as answers.
        if (engine::LaneKeys::LaneOf(key) >= 0 || !engine::Input::GetKeyDown(key)) continue;
        // Letters are compared exactly, so a typed key matches only capitals in the word.
        TypeLetter(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        // A wrong or final letter closes the round; other keys pressed in the same frame are then
        // left out.
        if (!IsShowing()) return;
    }
}

// Percents are weights and need not add up to 100. With rows of 8 s at 60, 12 s at 40 and 20 s at
// 50, a maxTime of 12 drops the last and total is 100. A draw of 75 is not below 60, so 15 is
// left, which is below 40: the 12 s row is taken.
std::string TextGameController::RandomText(float maxTime) {
    std::mt19937& source = random ? *random : RandomUtil::Shared();
    std::vector<const TextGameTextList*> candidates;
    float total = 0;
    for (const TextGameTextList& row : dataConfig) {
        if (row.time > maxTime) continue;
        candidates.push_back(&row);
        total += row.percent;
    }
    // Without candidates, or with zero weights alone, r is 0 and no row passes the test below,
    // which leads to the fallback word.
    float r = total > 0 ? std::uniform_real_distribution<float>(0, total)(source) : 0;
    for (const TextGameTextList* row : candidates) {
        // A drawn row without words is passed over: r turns negative, and the next row with words
        // and a weight of zero or more takes its place.
        if (r < row->percent && !row->listText.empty()) {
            timeLimit = static_cast<int>(row->time);
            const int pick = RandomUtil::Range(0, static_cast<int>(row->listText.size()), &source);
            return row->listText[pick];
        }
        r -= row->percent;
    }
    // Set here too, so the countdown does not run on an earlier round's limit.
    timeLimit = kFallbackSeconds;
    return kFallbackWord;
}

void TextGameController::Play(int maxSeconds) {
    answer = RandomText(static_cast<float>(maxSeconds));
    if (engine::Object* p = panel_.get()) p->SetActive(true);
    filledCount = 0;
    // The countdown and the buttons keep callbacks; a handle lets those find out that the puzzle
    // is gone, where a plain pointer would dangle.
    engine::Handle<TextGameController> self(this);
    if (TimeCountDown* countdown = timeCountDown_.get())
        countdown->StartRun(timeLimit, [self](bool) {
            if (TextGameController* puzzle = self.get()) puzzle->HandleTimeUp();
        }, nullptr);
    // Blanks get no slot: "GO ON" is played as "GOON". The cut to the number of slots comes after,
    // and keeps each index below inside the vectors.
    answer.erase(std::remove_if(answer.begin(), answer.end(), [](unsigned char c) { return std::isspace(c); }), answer.end());
    if (answer.size() > slots_.size()) answer.resize(slots_.size());
    // Clears all slots, not just those in use, because the last word may have been longer and its
    // found letters uncovered.
    for (size_t k = 0; k < slots_.size(); ++k) {
        if (engine::Object* s = slots_[k].get()) s->SetActive(false);
        if (engine::Object* c = covers_[k].get()) c->SetActive(true);
        if (OnTapSprite* b = buttons_[k].get()) b->object()->SetActive(false);
    }
    // The word's row sits centred, however long it is.
    auto centre = [&](engine::Object* o, size_t k) {
        if (auto* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr)
            rect->anchoredPosition.x = RowX(static_cast<int>(k), static_cast<int>(answer.size()));
    };
    for (size_t k = 0; k < answer.size(); ++k) {
        centre(slots_[k].get(), k);
        centre(buttons_[k] ? buttons_[k]->object() : nullptr, k);
        if (engine::Object* s = slots_[k].get()) s->SetActive(true);
        if (engine::Text* t = slotLetters_[k].get()) t->text = std::string(1, answer[k]);
        if (OnTapSprite* b = buttons_[k].get()) b->object()->SetActive(true);
    }
    // Draws letters without putting them back, so repeated letters keep their number. The source
    // is the one used for the word, so a seeded one repeats both.
    std::string letters = answer;
    std::string shuffled;
    std::mt19937& source = random ? *random : RandomUtil::Shared();
    while (!letters.empty()) {
        const int k = RandomUtil::Range(0, static_cast<int>(letters.size()), &source);
        shuffled += letters[k];
        letters.erase(letters.begin() + k);
    }
    for (size_t k = 0; k < shuffled.size(); ++k) {
        OnTapSprite* b = buttons_[k].get();
        if (!b) continue;
        b->letter = std::string(1, shuffled[k]);
        if (auto* label = b->object()->GetComponentInChildren<engine::Text>()) label->text = b->letter;
        b->messageObject = [self](OnTapSprite* tapped) {
            if (TextGameController* puzzle = self.get()) puzzle->OnLetterTapped(tapped);
        };
    }
    engine::Log::Info("Text game: " + answer + " in " + std::to_string(timeLimit) + " s");
}

// The panel is hidden before onClose runs, so its calls find the round over. There is no check for
// an open round here; the callers in this class make it first.
void TextGameController::Close() {
    if (TimeCountDown* countdown = timeCountDown_.get()) countdown->Stop();
    if (engine::Object* p = panel_.get()) p->SetActive(false);
    Run(onClose);
}

void TextGameController::OnLetterTapped(OnTapSprite* button) {
    // The count check also guards the indexing of answer and covers_ below.
    if (!button || !IsShowing() || filledCount >= static_cast<int>(answer.size())) return;
    const std::string expected(1, answer[filledCount]);
    engine::Log::Info(expected + " == " + button->letter);
    // Letters are compared, not buttons: in "HAHA" either H will do for the first slot.
    if (button->letter == expected) {
        if (engine::Object* c = covers_[filledCount].get()) c->SetActive(false);
        ++filledCount;
        AudioManager2::Instance()->PlaySFX("clickText");
        // A used button goes away, so that TypeLetter finds the other H the next time.
        button->object()->SetActive(false);
        Run(onTrueText);
        if (filledCount == static_cast<int>(answer.size())) {
            engine::Log::Info("Text game: solved");
            // A solved round runs onTrueText, onClose, then onCompleteText. A wrong letter or a
            // timeout runs its own list before onClose.
            Close();
            Run(onCompleteText);
        }
        return;
    }
    engine::Log::Info("Text game: wrong letter");
    Run(onWrongText);
    Close();
}

// True means that a button carried the letter, not that it was right. For "BEAT", typing A first
// finds a button and returns true, but ends the round as wrong.
bool TextGameController::TypeLetter(char letter) {
    for (auto& h : buttons_) {
        OnTapSprite* b = h.get();
        if (b && b->object()->activeSelf() && b->letter == std::string(1, letter)) {
            OnLetterTapped(b);
            return true;
        }
    }
    // A letter the word does not hold is a wrong one.
    if (IsShowing()) {
        engine::Log::Info(std::string(1, answer[filledCount]) + " == " + std::string(1, letter));
        engine::Log::Info("Text game: wrong letter");
        Run(onWrongText);
        Close();
    }
    return false;
}

void TextGameController::HandleTimeUp() {
    // A timeout that arrives after the round has closed must not run onOutOfTime as well.
    if (!IsShowing()) return;
    engine::Log::Info("Text game: out of time");
    Run(onOutOfTime);
    Close();
}

bool TextGameController::IsShowing() const {
    const engine::Object* p = panel_.get();
    return p && p->activeSelf();
}

// For "BEAT" with B found, slot 0 gives "B", slot 1 "_" and slot 4 an empty string.
std::string TextGameController::SlotText(int k) const {
    if (k < 0 || k >= static_cast<int>(slots_.size())) return {};
    const engine::Object* s = slots_[k].get();
    // Slots keep their own active flag when Close hides the panel, so the whole hierarchy has to
    // be asked.
    if (!s || !s->activeInHierarchy()) return {};
    const engine::Object* c = covers_[k].get();
    if (c && c->activeSelf()) return "_";
    const engine::Text* t = slotLetters_[k].get();
    return t ? t->text : std::string();
}

// Used buttons are left out: "TABE" becomes "TAE" once B is pressed.
std::string TextGameController::ButtonLetters() const {
    std::string out;
    for (const auto& h : buttons_)
        if (const OnTapSprite* b = h.get(); b && b->object()->activeInHierarchy()) out += b->letter;
    return out;
}

void TextGameController::Run(const std::vector<AnimationCall>& list) {
    for (const AnimationCall& call : list) RunAnimationCall(call);
}
