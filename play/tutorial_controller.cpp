/*
 * Leads the player through a level by stopping play at chosen moments. Update scans the boxes in
 * use and either holds a note under a pointing hand or opens a lesson box. A hold ends through
 * OnTouchBox and a lesson through the callback given to its dialog; both resume play and drop the
 * marker. While the state is PAUSE_TUTORIAL, Update does nothing, so a stop is not started again
 * on each frame. The marker, the dialog, the flags for lessons already shown and the global switch
 * for opponent notes are shared by these paths.
 */
#include "play/tutorial_controller.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/game_constants.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "music/song.h"
#include "play/box_base.h"
#include "play/game_controller.h"
#include "ui/kit/canvas_scale_match_modifier.h"
#include "ui/kit/dialog.h"
#include "ui/kit/key_hints.h"
#include "ui/kit/shape_sprites.h"
#include "ui/kit/show_animation.h"

namespace {

// Over the notes and their splashes.
constexpr int kHintOrder = 210;
// The lesson box under the HUD's top lines, in canvas units.
constexpr float kLessonTop = 160;
// Used to stack the portraits beyond the panel in PlaceAtTheTop; it does not set the panel's own
// height.
constexpr float kLessonHeight = 224;
// The keys' caption: under the HUD's top lines, where the lesson box goes, clear of the held note.
constexpr int kKeysOrder = 40;
constexpr float kKeysTop = 164;

// The root marks the spot and the picture hangs on a child lifted above it. ShowHint can so place
// the root on the tap line while an animation moves the child without disturbing that place.
engine::Object* MakeMarker(const char* name, engine::SpritePtr sprite, engine::Color color, float lift) {
    engine::Object* root = engine::Object::Create(name);
    engine::Object* picture = engine::Object::Create("Picture", root);
    picture->transform().SetLocalPosition({0, lift, 0});
    auto* renderer = picture->AddComponent<engine::SpriteRenderer>(std::move(sprite));
    renderer->color = color;
    renderer->sortingOrder = kHintOrder;
    return root;
}

}  // namespace

engine::Object* TutorialController::CreateHand() {
    // Above the line, pointing down at the lane, bobbing so the eye finds it.
    engine::Object* hand = MakeMarker(kHandTemplate, ShapeSprites::DownArrow(96), engine::Color::FromRGBA8(255, 236, 120), 1.3f);
    engine::Object* picture = hand->Find("Picture");
    // Moves the child between local heights 1.3 and 0.9, 0.35 s each way, with no end. Unscaled
    // time keeps the hand moving even when game time is slowed or stopped.
    engine::Tweens::LocalMove(picture, {0, 0.9f, 0}, 0.35f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUnscaledTime()
        .SetTarget(picture);
    return hand;
}

engine::Object* TutorialController::CreateWarning() {
    return MakeMarker(kWarningTemplate, ShapeSprites::WarningSign(96), engine::Color::FromRGBA8(255, 96, 80), 1.3f);
}

// Prefers the level registered in GameStatic and falls back to a controller on this same object.
// The result can be null, so most callers check it.
GameController* TutorialController::Controller() const {
    if (GameStatic* prefs = GameStatic::ins.get())
        if (GameController* level = prefs->gameController.get()) return level;
    return object()->GetComponent<GameController>();
}

// Without a level nothing is subscribed and listening_ stays false, which tells OnDestroy that
// there is nothing to undo.
void TutorialController::Start() {
    GameController* level = Controller();
    if (!level) return;
    // The listeners capture this directly, so OnDestroy has to remove them by the ids kept here
    // before the component goes.
    touchListener_ = level->onTouchBox.AddListener([this](BoxBase* box) { OnTouchBox(box); });
    missListener_ = level->onMissOrWrongTapBox.AddListener([this](BoxBase* box) { OnMissOrWrongTap(box); });
    listening_ = true;
    // Saved before the next line clears it, so that OnDestroy can put the earlier value back.
    opponentNotesBefore_ = GameConstants::IS_OPPONENT_NOTE_IN_TUTORIAL;
    GameConstants::IS_OPPONENT_NOTE_IN_TUTORIAL = 0;
}

void TutorialController::OnDestroy() {
    DropHint();
    // The text sits in the card and the card in the canvas, so two steps up reach the canvas, and
    // destroying that removes the whole caption.
    if (engine::Text* keys = keysCaption.get()) engine::World::Destroy(keys->object()->parent()->parent());
    // The box's parent is its canvas and goes with it; a box without a parent is destroyed by
    // itself.
    if (Dialog* box = dialog.get()) engine::World::Destroy(box->object()->parent() ? box->object()->parent() : box->object());
    // If Start never subscribed, the ids and the saved switch are just their defaults and must not
    // be applied.
    if (!listening_) return;
    if (GameController* level = Controller()) {
        level->onTouchBox.RemoveListener(touchListener_);
        level->onMissOrWrongTapBox.RemoveListener(missListener_);
    }
    // Leaving before the first touch must not hide the tutorial's opponent notes for the rest of the run.
    GameConstants::IS_OPPONENT_NOTE_IN_TUTORIAL = opponentNotesBefore_;
}

// Gives a world height: that of the tap area if the level has one, otherwise the level's own
// perfect line, and 0 without a level.
float TutorialController::TapLineY() const {
    GameController* level = Controller();
    if (!level) return 0;
    if (engine::Object* area = level->tTapArea.get()) return area->transform().position().y;
    return level->PerfectLineY(false);
}

// Takes charge of the new marker and destroys the one before, so hintObject refers to one marker
// at a time. DropHint also hides the key caption, so a caller that wants the caption must show it
// after this call.
void TutorialController::ShowHint(engine::Object* hint, float x) {
    DropHint();
    hint->transform().SetPosition({x, TapLineY(), 0});
    hintObject = hint;
}

void TutorialController::DropHint() {
    if (engine::Object* hint = hintObject.get()) engine::World::Destroy(hint);
    hintObject.reset();
    // The caption's card is only hidden, not destroyed, because ShowKeys uses it again for the
    // next hold.
    if (engine::Text* keys = keysCaption.get()) keys->object()->parent()->SetActive(false);
}

// Builds the caption on first use and afterwards changes just its text, as the lane can differ
// from hold to hold.
void TutorialController::ShowKeys(int lane) {
    engine::Text* caption = keysCaption.get();
    if (!caption) {
        engine::Canvas* canvas = engine::Canvas::Create("TutorialKeys", kKeysOrder);
        canvas->object()->AddComponent<CanvasScaleMatchModifier>()->referenceSize = {540, 960};
        engine::RectTransform* card = engine::RectTransform::Create("Card", canvas->object());
        // Anchors and pivot share the same point, so the card stays centred and kKeysTop is the
        // plain distance between its edge and the canvas edge. At the 540 reference width, a card
        // 480 wide leaves 30 on either side.
        card->anchorMin = card->anchorMax = card->pivot = {0.5f, 0};
        card->anchoredPosition = {0, kKeysTop};
        card->sizeDelta = {480, 92};
        auto* back = card->object()->AddComponent<engine::Image>();
        back->SetSprite(ShapeSprites::RoundedPanel(20));
        back->type = engine::Image::Type::Sliced;
        back->color = engine::Color(0.05f, 0.02f, 0.1f, 0.78f);
        // Neither the card nor its words take touches, so they cannot swallow the press that the
        // held note is waiting for.
        back->raycastTarget = false;
        engine::RectTransform* words = engine::RectTransform::Create("Words", card->object());
        words->Stretch(10, 6, 10, 6);
        caption = words->object()->AddComponent<engine::Text>();
        caption->fontSize = 18;
        caption->bold = true;
        caption->alignment = engine::Alignment::Center;
        caption->raycastTarget = false;
        caption->lineSpacing = 1.1f;
        keysCaption = caption;
    }
    caption->text = "Press <color=#FFD24A>" + KeyHints::LaneKey(lane) + "</color> as the note meets the line\n" +
                    KeyHints::LaneKeys() + "\n<color=#B8B0D8>" + KeyHints::kNoteDelayShort + "</color>";
    // Needed for a reused caption, whose card was hidden by the last DropHint.
    caption->object()->parent()->SetActive(true);
}

// Uses the controller without a check, so call it only when a level is known to exist, as Update
// and OnMissOrWrongTap make sure. An empty done is allowed.
void TutorialController::OpenLesson(const std::string& textId, const char* fallback, std::function<void()> done) {
    // An older box closes first: its closing resumes play.
    if (Dialog* old = dialog.get()) old->Close();
    Controller()->PauseTutorial();
    Dialog* box = Dialog::CreateFromTemplate();
    box->object()->parent()->SetName(kDialogTemplate);
    box->dialogTextId = textId;
    box->dialogTextAsset = fallback;
    PlaceAtTheTop(box);
    ShowTeacher(box);
    dialog = box;
    engine::Handle<TutorialController> self(this);
    // Kept apart from self so that the dialog's canvas is still destroyed when the box closes
    // after this controller has gone.
    engine::Handle<engine::Object> canvas(box->object()->parent());
    box->Load({}, [self, canvas, done = std::move(done)] {
        if (engine::Object* c = canvas.get()) engine::World::Destroy(c);
        TutorialController* t = self.get();
        if (!t) return;
        // The handle is cleared before play resumes and done runs, so neither finds the closed box
        // still recorded as open.
        t->dialog.reset();
        if (GameController* l = t->Controller()) l->ResumeTutorial();
        if (done) done();
        t->DropHint();
    });
}

// Changes just the parts it finds: a template without a panel, a shade or a portrait keeps the
// rest of its layout.
void TutorialController::PlaceAtTheTop(Dialog* box) {
    // The hand and the marker stand on the tap line at the bottom: the lesson keeps clear of them.
    engine::Object* root = box->object();
    if (engine::RectTransform* panel = engine::RectTransform::Of(root->Find("Panel"))) {
        panel->anchorMin = {0, 0};
        panel->anchorMax = {1, 0};
        panel->pivot = {0.5f, 0};
        panel->anchoredPosition = {0, kLessonTop};
        if (auto* slide = panel->object()->GetComponent<ShowAnimation>()) slide->showAnimType = ShowAnimType::MOVE_FROM_TOP;
    }
    if (engine::RectTransform* shade = engine::RectTransform::Of(root->Find("Shade"))) {
        // Covers the full width but 45% of the height, and the gradient runs out to full
        // transparency, so the shade has no hard edge towards the lanes.
        shade->anchorMin = {0, 0};
        shade->anchorMax = {1, 0.45f};
        if (auto* image = shade->object()->GetComponent<engine::Image>())
            image->SetSprite(ShapeSprites::VerticalGradient(engine::Color(0.02f, 0.01f, 0.06f, 0.85f),
                                                            engine::Color(0.02f, 0.01f, 0.06f, 0)));
    }
    for (engine::Object* portrait : {box->opPlayer.get(), box->myPlayer.get()}) {
        engine::RectTransform* rt = portrait ? engine::RectTransform::Of(portrait) : nullptr;
        if (!rt) continue;
        // Only the vertical values change, so each portrait keeps its side of the screen. The
        // offset is 160 + 224 + 12 = 396, which leaves a gap of 12 beyond the panel's height.
        rt->anchorMin.y = rt->anchorMax.y = 0;
        rt->pivot.y = 0;
        rt->anchoredPosition.y = kLessonTop + kLessonHeight + 12;
    }
}

void TutorialController::ShowTeacher(Dialog* box) const {
    // The teacher's face in the ring (the plain disc without one); the singer stands on the stage
    // already, so a copy of the whole figure would put two of them side by side.
    engine::Object* portrait = box->opPlayer.get();
    auto* image = portrait ? portrait->GetComponent<engine::Image>() : nullptr;
    const LevelController* session = LevelController::ins.get();
    const auto song = session ? session->GetCurrentSong() : nullptr;
    // If any link is missing, the portrait keeps what the dialog gave it.
    if (!image || !song || !song->opCharacterIcon) return;
    image->SetSprite(song->opCharacterIcon);
    // White leaves the icon in its own colours instead of the tint the image had before.
    image->color = engine::Color::White();
}

bool TutorialController::AtTheLine(BoxBase* box) const {
    // Held where the note meets the line: a press there is judged Perfect.
    GameController* level = Controller();
    return level && level->IsBoxOverLine(box, 0);
}

// Works in order of urgency: tap notes and the opponent lesson first, then the long note already
// explained, then the search for the first long note. An earlier stop ends the frame's work, so
// two stops do not compete for the one marker.
void TutorialController::Update() {
    GameController* level = Controller();
    if (!level) return;
    const GameState state = level->gameState;
    if (state == GameState::PREPARING || state == GameState::PAUSE || state == GameState::PAUSE_TUTORIAL) return;
    // Only a hold of play ends a pass: what comes after it waits for the next frame.
    bool held = false;
    level->ForEachUsedBox(level->boxSquarePool, [&](BoxBase* box) {
        // The walk is not broken off from inside the callback, so the flag makes the remaining
        // boxes pass without effect.
        if (held) return;
        if (!box->isOpponent && !box->isTouched && box->IsMustTouch() && AtTheLine(box)) {
            HoldUnderTheHand(box);
            held = true;
            return;
        }
        // A hidden opponent box has nothing on screen to point at.
        if (!isOpponentHintShown && GameConstants::IS_OPPONENT_NOTE_IN_TUTORIAL >= 1 && box->isOpponent &&
            box->isShowNote && level->IsBoxTouchLine(box)) {
            // Set at once, so the lesson opens a single time. It can come up only while the
            // opponent switch is on; Start turns that off and the first touch in a hold turns it
            // on.
            isOpponentHintShown = true;
            engine::Handle<engine::SpriteRenderer> icon = box->icon;
            const int oldOrder = icon ? icon->sortingOrder : 0;
            // Lifts the note to 200, still below the marker's 210, so the warning sign stays on
            // top of it. The old order is kept for the closing callback, or the icon would stay
            // raised after the lesson.
            if (icon) icon->sortingOrder = kHighlightOrder;
            ShowHint(CreateWarning(), box->WorldX());
            OpenLesson(kDialogTemplate, kOpponentFallback, [icon, oldOrder] {
                if (engine::SpriteRenderer* r = icon.get()) r->sortingOrder = oldOrder;
            });
            held = true;
        }
    });
    if (held) return;
    // The long note of the lesson, once it comes down to the line untouched, waits there like a tap.
    if (BoxBase* note = longLessonNote_.get()) {
        // Forgets the note once it is touched or no longer active, so a box that has left play is
        // not held later.
        if (note->isTouched || !note->object()->activeInHierarchy()) {
            longLessonNote_.reset();
        } else if (AtTheLine(note)) {
            HoldUnderTheHand(note);
            return;
        }
    }
    if (isLongNoteHintShown) return;
    level->ForEachUsedBox(level->boxSquareLongPool, [&](BoxBase* box) {
        // The flag is tested again inside the walk, because two long notes can touch the line in
        // the same frame and only the first gets the lesson.
        if (isLongNoteHintShown || box->isOpponent || box->isTouched || !level->IsBoxTouchLine(box)) return;
        isLongNoteHintShown = true;
        // Remembered so that, after the box closes and play resumes, a later Update can hold this
        // same note when it reaches the press line.
        longLessonNote_ = box;
        ShowHint(CreateHand(), box->WorldX());
        OpenLesson(kLongNoteText, kLongNoteFallback, nullptr);
    });
}

// Needs an existing level. ShowKeys comes after ShowHint because placing the marker hides the
// caption.
void TutorialController::HoldUnderTheHand(BoxBase* box) {
    Controller()->PauseTutorial();
    ShowHint(CreateHand(), box->WorldX());
    ShowKeys(box->lane);
}

void TutorialController::OnTouchBox(BoxBase* /*box*/) {
    GameController* level = Controller();
    // Touches outside a hold need no answer here; during one, a touch reported for any box ends
    // it.
    if (!level || level->gameState != GameState::PAUSE_TUTORIAL) return;
    level->ResumeTutorial();
    DropHint();
    // Set on each release, whatever the value was before the tutorial; OnDestroy restores the
    // saved one.
    GameConstants::IS_OPPONENT_NOTE_IN_TUTORIAL = 1;
}

void TutorialController::OnMissOrWrongTap(BoxBase* /*box*/) {
    GameController* level = Controller();
    // Misses count only in normal play and only until the first lesson, so one that arrives during
    // a hold or an open box does not use up the hint.
    if (!level || level->gameState != GameState::PLAYING || isWrongTapHintShown) return;
    isWrongTapHintShown = true;
    // The marker goes to x 0 on the tap line and not over the box, as the lesson concerns tapping
    // in general.
    ShowHint(CreateWarning(), 0);
    OpenLesson(kWrongTapText, kWrongTapFallback, nullptr);
}
