/*
 * Plays a story dialogue: finds a text, parses it into lines and walks through them with typing,
 * voice blips and portraits. Load starts a run; after that each Skip, from a tap, a key or the
 * auto-run timer, either completes the typing or moves to the next line long enough to show, and
 * closes the box when none is left. A failed load ends through Close as well, which stops the
 * tweens, hides the box and runs the caller's callback. Tween callbacks hold handles, so they do
 * nothing once the dialogue is gone.
 */
#include "ui/kit/dialog.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "foundation/random_util.h"
#include "music/audio/audio_manager2.h"
#include "ui/kit/canvas_scale_match_modifier.h"
#include "ui/kit/image_animate.h"
#include "ui/kit/popup_style.h"
#include "ui/kit/shape_sprites.h"
#include "ui/kit/show_animation.h"
#include "ui/kit/text_tween.h"

namespace {

constexpr int kSortingOrder = 700;
// The shortest gap between two blips, whatever the clip.
constexpr float kMinBlipSeconds = 0.03f;

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    return text.substr(0, kBom.size()) == kBom ? text.substr(kBom.size()) : text;
}

std::string StringMember(const engine::Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// ---- Texts ----------------------------------------------------------------

DialogLine Dialog::SplitLine(std::string_view line) {
    // ":bf:Hi:happy" has length 12; without its first character it splits into speaker bf, text Hi
    // and expression happy. Parts after the third are dropped.
    DialogLine out;
    out.length = engine::Utf8::CountCodePoints(line);
    const std::string_view rest = line.substr(std::min(engine::Utf8::NextBoundary(line, 0), line.size()));
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t colon = rest.find(':', start);
        parts.push_back(rest.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    out.speaker = std::string(parts[0]);
    if (parts.size() > 1) out.text = std::string(parts[1]);
    if (parts.size() > 2) {
        out.expression = std::string(parts[2]);
        out.hasExpression = true;
    }
    return out;
}

std::vector<DialogLine> Dialog::ParseText(std::string_view text) {
    // Comes off first, or a marked JSON file would not begin with { and a plain one would lose the
    // mark instead of its separator.
    text = WithoutByteOrderMark(text);
    std::vector<DialogLine> out;
    if (!text.empty() && text.front() == '{') {
        // Entries are read as they are, so their texts may hold the separator.
        engine::Json json = engine::Json::parse(text, nullptr, false);
        auto dialogue = json.is_object() ? json.find("dialogue") : json.end();
        // Parsing without exceptions turns malformed input into a discarded value. The iterator is
        // dereferenced only once the other tests have passed, and the empty result makes Load
        // close at once.
        if (json.is_discarded() || !json.is_object() || dialogue == json.end() || !dialogue->is_array()) {
            engine::Log::Warning("A dialogue text that starts with { must be an object with a \"dialogue\" array");
            return out;
        }
        for (const engine::Json& entry : *dialogue) {
            if (!entry.is_object()) continue;
            DialogLine line;
            line.speaker = StringMember(entry, "portrait");
            line.text = StringMember(entry, "text");
            line.expression = StringMember(entry, "expression");
            line.hasExpression = true;
            // The 3 stands for the separators of the plain form, so both forms measure alike: bf,
            // Hi and happy give 3 + 2 + 2 + 5 = 12. An entry with nothing in it stays at 3, below
            // kMinLineLength.
            line.length = 3 + engine::Utf8::CountCodePoints(line.speaker) + engine::Utf8::CountCodePoints(line.text) +
                          engine::Utf8::CountCodePoints(line.expression);
            out.push_back(std::move(line));
        }
        return out;
    }
    size_t start = 0;
    // With <=, a text ending in a newline, or an empty one, still yields a last empty line; Skip
    // passes over it for its length of 0.
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        std::string_view raw = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Files saved with CRLF read the same as LF ones.
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        out.push_back(SplitLine(raw));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

std::optional<std::string> Dialog::LoadTextResource(const std::string& path) {
    if (path.empty() || !engine::Resources::IsValidPath(path)) return std::nullopt;
    std::vector<std::string> candidates;
    const size_t slash = path.find_last_of('/');
    // The dot counts only after the last slash, so "maps/v1.2/intro" has no extension and is tried
    // with .txt first.
    const bool hasExtension = path.find('.', slash == std::string::npos ? 0 : slash) != std::string::npos;
    if (hasExtension) candidates.push_back(path);
    candidates.push_back(path + ".txt");
    candidates.push_back(path + ".json");
    for (const std::string& candidate : candidates)
        if (engine::Resources::AssetExists(candidate)) return engine::Resources::LoadText(candidate);
    return std::nullopt;
}

// ---- Flow -----------------------------------------------------------------

void Dialog::Load(const std::string& name, std::function<void()> onClose) {
    // A dialogue still open ends before the next one starts.
    if (onClose_ || isOpen()) Close();
    // Stored only after the old dialogue has closed, as that Close would otherwise call the new
    // callback.
    onClose_ = std::move(onClose);
    std::string path = name;
    // A set dialogTextId wins over the name passed in. If Join yields nothing, the empty path
    // finds no resource and the box's own text is tried.
    if (!dialogTextId.empty()) path = engine::Resources::Join("maps/", dialogTextId).value_or(std::string());
    std::optional<std::string> text = LoadTextResource(path);
    std::string from = path;
    if (!text && dialogTextAsset) {
        text = dialogTextAsset;
        from = "the box's own text";
    }
    if (!text) {
        engine::Log::Error("Error load text assets " + (path.empty() ? name : path));
        Close();
        return;
    }
    lines = ParseText(*text);
    const auto shown = std::count_if(lines.begin(), lines.end(),
                                     [](const DialogLine& l) { return l.length >= kMinLineLength; });
    engine::Log::Info("Dialogue from " + from + ": " + std::to_string(shown) + " lines");
    // Draws among the lines long enough to show, so a blank one is never the pick, then keeps that
    // line alone; the box closes after it. Range has to exclude its upper bound here, since the
    // size is no valid index.
    if (isRandomText) {
        std::vector<size_t> playable;
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].length >= kMinLineLength) playable.push_back(i);
        if (!playable.empty()) {
            const size_t pick = playable[static_cast<size_t>(RandomUtil::Range(0, static_cast<int>(playable.size())))];
            lines = {lines[pick]};
        }
    }
    lineIndex = -1;
    // Shown first: a text with nothing to show closes it again at once.
    object()->SetActive(true);
    Skip();
}

void Dialog::Skip() {
    if (typing_.IsPlaying()) {
        typing_.Complete();
        return;
    }
    // Otherwise a timer set by the previous line could cut the new one short.
    autoRunCall_.Kill();
    for (;;) {
        // The size is cast before the subtraction: an empty list gives -1, which equals the
        // starting index and closes, where an unsigned size would wrap.
        if (lineIndex >= static_cast<int>(lines.size()) - 1) {
            Close();
            return;
        }
        ++lineIndex;
        if (lines[static_cast<size_t>(lineIndex)].length >= kMinLineLength) break;
    }
    ShowLine(lines[static_cast<size_t>(lineIndex)]);
}

void Dialog::OnSkip() {
    // Skip may close the box and run the caller's callback, so nothing after it uses this object's
    // state.
    Skip();
    AudioManager2::Instance()->PlaySFX(kTapSound);
}

void Dialog::Close() {
    // Switching the object off below runs OnDisable, which calls Close again; the flag makes that
    // inner call return.
    if (closing_) return;
    closing_ = true;
    typing_.Kill();
    autoRunCall_.Kill();
    StopVoice();
    StopPortraits();
    if (engine::Object* hint = continueHint.get()) hint->SetActive(false);
    if (object()->activeSelf() && !object()->IsDestroying()) object()->SetActive(false);
    closing_ = false;
    // Moved out and cleared before the call, so a callback that loads the next dialogue can store
    // its own and the old one cannot run twice.
    std::function<void()> done = std::move(onClose_);
    onClose_ = nullptr;
    if (done) done();
}

// Close leaves lineIndex where it was, so the active test is what reports a finished dialogue; the
// index test covers a box that is active but not loaded.
bool Dialog::isOpen() const { return object()->activeInHierarchy() && lineIndex >= 0; }

const DialogLine* Dialog::currentLine() const {
    if (lineIndex < 0 || lineIndex >= static_cast<int>(lines.size())) return nullptr;
    return &lines[static_cast<size_t>(lineIndex)];
}

void Dialog::ShowLine(const DialogLine& line) {
    ShowPortraits(line.speaker);
    if (engine::Object* hint = continueHint.get()) hint->SetActive(false);
    const bool player = line.speaker == kPlayerSpeaker;
    std::shared_ptr<engine::AudioClip> clip = player ? myPlayerSound : opPlayerSound;
    if (!clip) clip = AudioManager2::LoadClip(AudioManager2::PathPrefix(AudioKind::SFX), kDefaultVoice);
    // Starts before the typing, because without a text object EndOfTyping runs at once and has to
    // find the voice to stop it.
    StartVoice(std::move(clip));
    if (engine::Text* text = dialogText.get()) {
        text->richText = true;
        engine::Handle<Dialog> self(this);
        typing_ = TextTween::Type(text, line.text, kSecondsPerLetter).OnComplete([self] {
            if (Dialog* d = self.get()) d->EndOfTyping();
        });
    } else {
        EndOfTyping();
    }
    // The || binds before the ?:, so custom characters always speak through myPlayer, which
    // ShowPortraits has just pointed at the portrait of that name; with no match it keeps its
    // former value.
    engine::Object* speaking = isUseCustomCharacter || player ? myPlayer.get() : opPlayer.get();
    if (speaking) {
        if (ImageAnimate* animate = speaking->GetComponent<ImageAnimate>()) animate->Play();
        PlayExpression(speaking, line);
    }
}

void Dialog::ShowPortraits(const std::string& speaker) {
    if (isUseCustomCharacter) {
        for (auto& portrait : listCustomPlayer) {
            engine::Object* p = portrait.get();
            if (!p) continue;
            const bool shown = EqualsIgnoreCase(p->name(), speaker);
            p->SetActive(shown);
            if (shown) myPlayer = p;
        }
        return;
    }
    const bool player = speaker == kPlayerSpeaker;
    if (engine::Object* op = opPlayer.get()) op->SetActive(!player);
    if (engine::Object* me = myPlayer.get()) me->SetActive(player);
}

void Dialog::PlayExpression(engine::Object* portrait, const DialogLine& line) {
    if (!line.hasExpression) return;
    engine::Animator* animator = portrait->GetComponent<engine::Animator>();
    if (!animator || !animator->controller()) return;
    if (animator->controller()->FindState(line.expression) >= 0) animator->Play(line.expression);
}

void Dialog::StartVoice(std::shared_ptr<engine::AudioClip> clip) {
    StopVoice();
    if (!clip) return;
    // A clip of 0.01 seconds repeats every 0.03, one of 0.2 every 0.2, so a blip has ended before
    // the next begins.
    const float gap = std::max(kMinBlipSeconds, static_cast<float>(clip->length()));
    engine::Handle<Dialog> self(this);
    engine::Sequence blips = engine::Tweens::NewSequence();
    // The interval comes first, so the first blip sounds one gap after the line starts. The
    // captured pointer keeps the clip alive as long as the callback exists.
    blips.AppendInterval(gap).AppendCallback([self, clip] {
        Dialog* d = self.get();
        if (!d) return;
        ++d->blips_;
        AudioManager2::Instance()->PlaySFX(clip);
    });
    // Loops without end and on unscaled time, so a paused time scale does not silence it;
    // StopVoice has to kill it.
    blips.SetLoops(-1).SetUnscaledTime().SetTarget(this);
    voice_ = blips;
}

void Dialog::StopVoice() { voice_.Kill(); }

void Dialog::StopPortraits() {
    for (engine::Object* portrait : {opPlayer.get(), myPlayer.get()})
        if (portrait)
            if (ImageAnimate* animate = portrait->GetComponent<ImageAnimate>()) animate->Stop();
}

void Dialog::EndOfTyping() {
    StopVoice();
    StopPortraits();
    if (engine::Object* hint = continueHint.get()) hint->SetActive(true);
    if (autoRun || advanceByItself) {
        engine::Handle<Dialog> self(this);
        // Typing is over when this fires, so Skip moves on rather than completing the line.
        // Keeping the call in a member lets Skip and Close cancel it.
        autoRunCall_ = engine::Tweens::DelayedCall(
                           kAutoRunDelay,
                           [self] {
                               if (Dialog* d = self.get()) d->Skip();
                           },
                           true)
                           .SetTarget(this);
    }
}

// ---- Input and lifecycle --------------------------------------------------

void Dialog::OnPointerClick(engine::PointerEvent&) {
    if (isOpen()) OnSkip();
}

void Dialog::Update() {
    // Desktop players move on with Space or Enter too, unless a panel with buttons of its own
    // (a pause panel) is over the box and the keys are its.
    const engine::Panel* top = engine::Panel::Top();
    if (top && top->keyboardFocus) return;
    if (isOpen() && (engine::Input::GetKeyDown(SDLK_SPACE) || engine::Input::GetKeyDown(SDLK_RETURN))) OnSkip();
}

// Code that just deactivates the box still gets the full ending, callback included.
void Dialog::OnDisable() { Close(); }

void Dialog::OnDestroy() { Close(); }

void Dialog::OnCloned(const engine::CloneMap& map) {
    opPlayer = map.Map(opPlayer);
    myPlayer = map.Map(myPlayer);
    for (auto& p : listCustomPlayer) p = map.Map(p);
    dialogText = map.Map(dialogText);
    continueHint = map.Map(continueHint);
    // The callback and the tweens belong to the source dialogue. The clone lets go of them without
    // killing them, and starts unopened with lineIndex at -1.
    onClose_ = nullptr;
    typing_ = voice_ = autoRunCall_ = {};
    lineIndex = -1;
    blips_ = 0;
}

// ---- Template -------------------------------------------------------------

namespace {

engine::Object* AddPortrait(engine::Object* parent, const char* name, float x, float lift, engine::Color tint) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    // The sign of x picks the side: 116 hangs the portrait off the left edge, -116 off the right.
    rt->anchorMin = rt->anchorMax = {x < 0 ? 1.0f : 0.0f, 1};
    rt->pivot = {0.5f, 1};
    // y grows downwards from the bottom anchor, so the portrait ends 262 above the box's lower
    // edge. The panel's top is at 30 + 224 = 254, which leaves 8 between them; lift moves both.
    rt->anchoredPosition = {x, -262 - lift};
    rt->sizeDelta = {176, 176};
    // The picture itself: level play puts the speaker's face here.
    auto* picture = rt->object()->AddComponent<engine::Image>();
    picture->SetSprite(ShapeSprites::Disc(128));
    picture->color = tint;
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    engine::RectTransform* ring = engine::RectTransform::Create("Ring", rt->object());
    ring->Stretch(-6, -6, -6, -6);
    auto* ringImage = ring->object()->AddComponent<engine::Image>();
    ringImage->SetSprite(ShapeSprites::Circle(128, 7));
    ringImage->color = PopupStyle::kGold;
    ringImage->raycastTarget = false;
    auto* pop = rt->object()->AddComponent<ShowAnimation>();
    pop->showAnimType = ShowAnimType::ZOOM_OUT;
    pop->minZoom = 0.7f;
    pop->timeAnim = 0.2f;
    pop->ease = engine::Ease::OutBack;
    rt->object()->AddComponent<ImageAnimate>()->autoPlay = false;
    rt->object()->SetActive(false);
    return rt->object();
}

}  // namespace

Dialog* Dialog::CreateFromTemplate() { return CreateFromTemplate(nullptr, kSortingOrder, 0); }

Dialog* Dialog::CreateFromTemplate(engine::Object* parent, int sortingOrder, float lift) {
    using engine::RectTransform;
    engine::AwakeBatch batch;
    engine::Canvas* canvas = engine::Canvas::Create("Dialog", sortingOrder);
    engine::Object* root = canvas->object();
    if (parent) root->SetParent(parent, false);
    root->AddComponent<CanvasScaleMatchModifier>();

    RectTransform* boxRect = RectTransform::Create("DialogBox", root);
    boxRect->Stretch();
    // The whole screen takes the tap while a dialogue is open.
    auto* catcher = boxRect->object()->AddComponent<engine::Image>();
    // Fully transparent, yet it remains the tap target; the images laid over it here turn
    // raycastTarget off so they do not take the tap.
    catcher->color = engine::Color(0, 0, 0, 0);
    engine::Object* box = boxRect->object();

    RectTransform* shade = RectTransform::Create("Shade", box);
    shade->anchorMin = {0, 0.55f};
    shade->anchorMax = {1, 1};
    shade->sizeDelta = {0, 0};
    auto* shadeImage = shade->object()->AddComponent<engine::Image>();
    shadeImage->SetSprite(ShapeSprites::VerticalGradient(engine::Color(0.02f, 0.01f, 0.06f, 0),
                                                         engine::Color(0.02f, 0.01f, 0.06f, 0.85f)));
    shadeImage->raycastTarget = false;

    engine::Object* opponent = AddPortrait(box, "Opponent", 116, lift, engine::Color::FromRGBA8(64, 120, 190));
    engine::Object* player = AddPortrait(box, "Player", -116, lift, engine::Color::FromRGBA8(190, 70, 130));

    RectTransform* panel = PopupStyle::AddPanel(box, "Panel");
    panel->anchorMin = {0, 1};
    panel->anchorMax = {1, 1};
    panel->pivot = {0.5f, 1};
    // Anchored to both sides, so -40 means 20 units of margin left and right.
    panel->sizeDelta = {-40, 224};
    panel->anchoredPosition = {0, -30 - lift};
    panel->object()->GetComponent<engine::Image>()->raycastTarget = false;
    auto* slide = panel->object()->AddComponent<ShowAnimation>();
    slide->showAnimType = ShowAnimType::MOVE_FROM_BOTTOM;
    slide->maxHeight = 320;
    slide->timeAnim = 0.3f;

    RectTransform* textRect = RectTransform::Create("Text", panel->object());
    textRect->Stretch(30, 26, 30, 44);
    auto* text = textRect->object()->AddComponent<engine::Text>();
    text->fontSize = 26;
    text->color = engine::Color(1, 1, 1, 0.95f);
    text->lineSpacing = 1.15f;
    text->raycastTarget = false;

    RectTransform* hint = RectTransform::Create("Continue", panel->object());
    hint->anchorMin = hint->anchorMax = {1, 1};
    hint->pivot = {1, 1};
    hint->anchoredPosition = {-26, -20};
    hint->sizeDelta = {18, 18};
    auto* hintImage = hint->object()->AddComponent<engine::Image>();
    hintImage->SetSprite(ShapeSprites::Disc(32));
    hintImage->color = PopupStyle::kPink;
    hintImage->raycastTarget = false;
    hint->object()->SetActive(false);

    // Sits on the same object as the catcher, so taps reach OnPointerClick here, and closing hides
    // portraits and panel while the canvas stays.
    auto* dialog = box->AddComponent<Dialog>();
    dialog->opPlayer = opponent;
    dialog->myPlayer = player;
    dialog->dialogText = text;
    dialog->continueHint = hint->object();
    box->SetActive(false);
    return dialog;
}
