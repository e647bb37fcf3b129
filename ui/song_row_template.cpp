/*
 * Builds the song row, the notice row and the small song card in code. Create makes the card
 * panel, obtains a SongUI on it and hands both to five builders, which add the child objects,
 * store them in the SongUI's fields and bind clicks to the component that handles them. Those
 * fields are how SongUI later reaches its texts, stars, lock and choosers. The high score is the
 * exception, being found by its path of object names.
 */
#include "ui/song_row_template.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "play/select_game_note_direction.h"
#include "progress/high_score.h"
#include "ui/kit/menu_style.h"
#include "ui/kit/shape_sprites.h"
#include "ui/kit/tab_header.h"
#include "ui/select_mode.h"
#include "ui/song_ui.h"
#include "ui/swap_character_select.h"
#include "ui/kit/button_bind.h"

using engine::Color;
using engine::Object;
using engine::Rect;
using M = MenuStyle;

namespace {

engine::Text* Centered(engine::Text* t) {
    t->alignment = engine::Alignment::Center;
    return t;
}

// Takes no clicks itself, so a picture laid over a button, such as the face on a side chip, does
// not swallow the button's tap.
engine::Image* Picture(Object* parent, const std::string& name, Rect r, engine::SpritePtr sprite, Color color) {
    auto* image = M::Rect(parent, name, r)->object()->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->color = color;
    image->raycastTarget = false;
    return image;
}

void BuildHeader(SongUI* row, Object* card) {
    auto* badge = Picture(card, "IndexBadge", {16, 16, 44, 44}, ShapeSprites::Disc(64), M::kChip);
    row->indexTxt = Centered(M::Label(badge->object(), "Index", {0, 0, 44, 44}, 20, Color::White(), true));
    row->iconLock = M::LockIcon(card, "IconLock", {27, 68, 22, 26}, M::kGold);

    row->songNameTxt = M::Label(card, "SongName", {74, 14, 260, 32}, 24, Color::White(), true);
    row->singerTxt = M::Label(card, "Singer", {74, 46, 260, 24}, 17, M::kFaded);

    // The 84 units hold three slots of 28, the last from 56 to 84. The inset of 60 from the right
    // clears the heart, which takes 12 + 44 = 56.
    engine::RectTransform* stars = M::RectFromRight(card, "StarContainer", {60, 16, 84, 28});
    row->starContainer = stars->object();
    for (int i = 0; i < 3; ++i) {
        const Rect at{static_cast<float>(i) * 28, 0, 28, 28};
        // Each place gets a faint star that stays and a gold one over it. Only the gold one goes
        // into Stars, where ShowStars switches it: with a result of 2, places 0 and 1 show gold
        // and place 2 shows the faint star.
        Centered(M::Label(stars->object(), "Slot" + std::to_string(i), at, 22, Color(1, 1, 1, 0.18f)))->text = "★";
        engine::Text* star = Centered(M::Label(stars->object(), "Star" + std::to_string(i), at, 22, M::kGold));
        star->text = "★";
        row->Stars.emplace_back(star->object());
    }

    // The favourite mark: a heart that fills while the song is a favourite.
    engine::RectTransform* markRect = M::RectFromRight(card, "Favorite", {12, 10, 44, 44});
    auto* hit = markRect->object()->AddComponent<engine::Image>();
    hit->color = Color(1, 1, 1, 0);  // the whole square takes the click
    auto* mark = markRect->object()->AddComponent<TabHeader>();
    engine::Text* full = Centered(M::Label(markRect->object(), "On", {0, 0, 44, 44}, 30, M::kPink));
    full->text = "♥";
    engine::Text* empty = Centered(M::Label(markRect->object(), "Off", {0, 0, 44, 44}, 30, M::kFaded));
    empty->text = "♡";
    mark->listObjActive.emplace_back(full->object());
    mark->objInActive = empty->object();
    OnClick(markRect->object()->AddComponent<engine::Button>(), row, [](SongUI& r) { r.toggleLikeSong(); });
    row->favoriteStar = mark;
}

void BuildDifficulty(SongUI* row, Object* card) {
    row->guildText = M::Label(card, "GuildText", {16, 94, 84, 28}, 17, M::kFaded);
    engine::RectTransform* holder = M::Rect(card, "SelectMode", {100, 86, 196, 42});
    row->gSelectMode = holder->object();
    auto* picker = holder->object()->AddComponent<SelectMode>();
    engine::Button* previous = M::PillButton(holder->object(), "Previous", {0, 0, 42, 42}, "◀", M::kChip,
                                             Color::White(), 18);
    OnClick(previous, picker, [](SelectMode& p) { p.PreviousMode(); });
    struct Marker {
        const char* name;
        const char* text;
        Color color;
    } markers[] = {{"Easy", "EASY", M::kMint}, {"Normal", "NORMAL", M::kSky}, {"Hard", "HARD", M::kRed}};
    // The three labels lie on the same rect, so they are readable only while just one is active.
    // SelectMode receives them through listDifficultMode in the order of this array; reordering
    // the array reorders that list.
    for (const Marker& m : markers) {
        engine::Text* t = Centered(M::Label(holder->object(), m.name, {46, 0, 104, 42}, 18, m.color, true));
        t->text = m.text;
        picker->listDifficultMode.emplace_back(t->object());
    }
    engine::Button* next = M::PillButton(holder->object(), "Next", {154, 0, 42, 42}, "▶", M::kChip, Color::White(), 18);
    OnClick(next, picker, [](SelectMode& p) { p.NextMode(); });
    row->selectMode = picker;
}

// The tab's own panel has alpha 0 and serves as the click area; the visible highlight is Lit,
// inset by 2 on each side (82 by 38 in a tab of 86 by 42). The button gets no handler here,
// because the widget that answers it is known to BuildDirection.
TabHeader* DirectionTab(Object* parent, const std::string& name, Rect r, const std::string& text) {
    engine::Image* bg = M::Panel(parent, name, r, Color(1, 1, 1, 0), 20);
    auto* tab = bg->object()->AddComponent<TabHeader>();
    engine::Image* lit = M::Panel(bg->object(), "Lit", {2, 2, r.w - 4, r.h - 4}, Color(1, 1, 1, 0.18f), 18);
    lit->raycastTarget = false;
    tab->listObjActive.emplace_back(lit->object());
    engine::Text* label = Centered(M::Label(bg->object(), "Label", {0, 0, r.w, r.h}, 16, Color::White(), true));
    label->text = text;
    tab->text = label;
    bg->object()->AddComponent<engine::Button>();
    return tab;
}

void BuildDirection(SongUI* row, Object* card) {
    engine::Image* bg = M::Panel(card, "NoteDirection", {0, 86, 172, 42}, M::kChip, 21);
    engine::RectTransform* rt = engine::RectTransform::Of(bg->object());
    // Anchors and pivot move to the card's right edge, so x = -16 keeps the panel 16 units inside
    // it at any card width. The new position replaces the old one whole, so y = 86 is given again.
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 0};
    rt->anchoredPosition = {-16, 86};
    auto* widget = bg->object()->AddComponent<SelectGameNoteDirection>();
    TabHeader* down = DirectionTab(bg->object(), "TabDown", {0, 0, 86, 42}, "▼ DOWN");
    TabHeader* up = DirectionTab(bg->object(), "TabUp", {86, 0, 86, 42}, "▲ UP  ");
    widget->tabNoteDown = down;
    widget->tabNoteUp = up;
    widget->iconNoteUpLock = M::LockIcon(up->object(), "Lock", {68, 12, 13, 17}, M::kGold);
    OnClick(down->object()->GetComponent<engine::Button>(), widget,
            [](SelectGameNoteDirection& w) { w.SelectGameNoteDown(); });
    OnClick(up->object()->GetComponent<engine::Button>(), widget,
            [](SelectGameNoteDirection& w) { w.SelectGameNoteUp(); });
    row->selectGameNoteDirection = widget;
}

// One side of the swap chooser: a chip with the character's face and a word.
// Songs without faces of their own show a record in the side's colour.
engine::Button* SideChip(Object* parent, const std::string& name, Rect r, const std::string& word, Color face,
                         engine::Handle<engine::Image>& image, engine::Handle<Object>& mark) {
    engine::Image* chip = M::Panel(parent, name, r, M::kChip, 16);
    engine::Image* lit = M::Panel(chip->object(), "Selected", {0, 0, r.w, r.h}, M::kPink, 16);
    lit->raycastTarget = false;
    mark = lit->object();
    // This record is also the fallback face: SwapCharacterSelect::Awake keeps the sprite it finds
    // here and shows it for songs with no icon.
    image = Picture(chip->object(), "Icon", {6, 6, 44, 44}, ShapeSprites::Record(face, M::kGold), Color::White());
    M::Label(chip->object(), "Word", {56, 0, r.w - 60, r.h}, 17, Color::White(), true)->text = word;
    return chip->object()->AddComponent<engine::Button>();
}

void BuildSwap(SongUI* row, Object* card) {
    M::Label(card, "SingAs", {16, 152, 84, 28}, 17, M::kFaded)->text = "Sing as";
    engine::RectTransform* holder = M::Rect(card, "SwapCharacter", {100, 138, 290, 56});
    // Must exist before the chips are made, since its handles are passed to SideChip by reference
    // and filled there.
    auto* chooser = holder->object()->AddComponent<SwapCharacterSelect>();
    engine::Button* side1 = SideChip(holder->object(), "Side1", {0, 0, 136, 56}, "YOU", M::kSky, chooser->char1Image,
                                     chooser->gSelect1);
    engine::Button* side2 = SideChip(holder->object(), "Side2", {146, 0, 144, 56}, "RIVAL", M::kPink,
                                     chooser->char2Image, chooser->gSelect2);
    chooser->gLockChar2 = M::LockIcon(side2->object(), "Lock", {122, 17, 16, 20}, M::kGold);
    OnClick(side1, chooser, [](SwapCharacterSelect& c) { c.SelectChar1(); });
    OnClick(side2, chooser, [](SwapCharacterSelect& c) { c.SelectChar2(); });
    row->swapCharacterSelect = chooser;
}

void BuildBottom(SongUI* row, Object* card) {
    // UnlockGroup and UnlockButton occupy the same strip at y 204; ShowLockState shows one and
    // hides the other. With the right anchor at 1, the width of 0 is relative, so each strip
    // follows the card's width.
    engine::RectTransform* group = M::Rect(card, "UnlockGroup", {0, 204, 0, 70});
    group->anchorMax.x = 1;
    row->unlockGroup = group->object();
    // The names UnlockGroup and Highscore and their nesting spell SongUI::kHighScorePath, which
    // SetInfo looks up from the card. Renaming one or putting an object between them makes the
    // lookup fail silently, and SetInfo then skips the best score.
    engine::RectTransform* best = M::Rect(group->object(), "Highscore", {16, 20, 260, 30});
    best->object()->AddComponent<HighScore>();
    engine::Text* bestText = M::Label(best->object(), "Label", {0, 0, 260, 30}, 20, M::kGold, true);
    bestText->object()->SetActive(false);
    engine::Button* play = M::PillButton(group->object(), "Play", {0, 8, 150, 54}, "PLAY  ▶", M::kPink,
                                         Color::White(), 22);
    engine::RectTransform* playRect = engine::RectTransform::Of(play->object());
    playRect->anchorMin = playRect->anchorMax = playRect->pivot = {1, 0};
    playRect->anchoredPosition = {-16, 8};
    OnClick(play, row, [](SongUI& r) { r.Play(); });

    engine::RectTransform* locked = M::Rect(card, "UnlockButton", {0, 204, 0, 70});
    locked->anchorMax.x = 1;
    row->unlockButton = locked->object();
    M::Label(locked->object(), "Hint", {16, 22, 220, 26}, 16, M::kFaded)->text = "Watch ads to unlock";
    engine::Button* watch = M::PillButton(locked->object(), "Watch", {0, 8, 200, 54}, "", M::kGold, M::kInk, 20);
    engine::RectTransform* watchRect = engine::RectTransform::Of(watch->object());
    watchRect->anchorMin = watchRect->anchorMax = watchRect->pivot = {1, 0};
    watchRect->anchoredPosition = {-16, 8};
    // The word moves to the left, starting 22 units in, which leaves 138 to 190 for the number of
    // ads; ShowLockState writes that as, for example, x3.
    engine::Text* word = M::ButtonLabel(watch);
    word->text = "▶ UNLOCK";
    word->alignment = engine::Alignment::Left;
    engine::RectTransform::Of(word->object())->Stretch(22, 0, 0, 0);
    engine::Text* count = M::Label(watch->object(), "AdsRemain", {138, 0, 52, 54}, 22, M::kInk, true);
    count->alignment = engine::Alignment::Right;
    row->numAdsRemainText = count;
    OnClick(watch, row, [](SongUI& r) { r.viewAdsToUnlock(); });
}

}  // namespace

// makeRow has to put its component on the card it is given and return it non-null: the result is
// used at once, and SetInfo later searches for the high score from the row's own object.
SongUI* SongRowTemplate::Create(engine::Object* parent, const RowMaker& makeRow) {
    // SwapCharacterSelect::Awake reads the two face images, which BuildSwap assigns after adding
    // the component. Awake therefore has to come after the row is built, so keep the batch ahead
    // of the first AddComponent.
    engine::AwakeBatch batch;
    // The row is its card, inset from the cell.
    engine::Image* card = M::Panel(parent, "SongRow", {}, M::kCard, 22);
    engine::RectTransform::Of(card->object())->Stretch(10, 8, 10, 8);
    card->raycastTarget = false;
    SongUI* row = makeRow ? makeRow(card->object()) : card->object()->AddComponent<SongUI>();
    row->backgroundColor = {M::kCardLocked, M::kCard};
    row->headerColor = {M::kPink, M::kGold};
    row->mainBackground = card;
    engine::Image* header = M::Panel(card->object(), "Header", {}, M::kPink, 2);
    engine::RectTransform* headerRect = engine::RectTransform::Of(header->object());
    // Anchored from the left to the right edge, with 48 taken off the width and a shift of 24: on
    // a card 400 wide the strip runs from 24 to 376.
    headerRect->anchorMin = {0, 0};
    headerRect->anchorMax = {1, 0};
    headerRect->pivot = {0, 0};
    headerRect->anchoredPosition = {24, 0};
    headerRect->sizeDelta = {-48, 4};
    header->raycastTarget = false;
    row->tabHeader = header;

    Object* c = card->object();
    BuildHeader(row, c);
    BuildDifficulty(row, c);
    BuildDirection(row, c);
    BuildSwap(row, c);
    BuildBottom(row, c);
    // Has to follow the builders, because it works on the handles they fill. It hides the ad strip
    // and the lock, so the row looks unlocked until SetInfo brings the real state.
    row->ShowLockState(true, 0);
    return row;
}

engine::Object* SongRowTemplate::CreateNotice(engine::Object* parent) {
    engine::AwakeBatch batch;
    engine::Image* panel = M::Panel(parent, "NoticeRow", {}, Color(1, 0.82f, 0.29f, 0.16f), 20);
    engine::RectTransform::Of(panel->object())->Stretch(10, 10, 10, 10);
    panel->raycastTarget = false;
    M::LockIcon(panel->object(), "Lock", {20, 36, 24, 30}, M::kGold);
    engine::Text* text = M::Label(panel->object(), "Text", {}, 18, M::kGold, true);
    // The inset of 60 keeps the text 16 units clear of the lock, which ends at 20 + 24 = 44.
    engine::RectTransform::Of(text->object())->Stretch(60, 8, 16, 8);
    text->alignment = engine::Alignment::Left;
    text->horizontalOverflow = engine::Text::HorizontalOverflow::Wrap;
    text->text = kNoticeText;
    return panel->object();
}

// Fills only the picture, name and singer handles; SongUI tests for the others before use. A start
// from here leaves the session's difficulty as it was, with no swap and notes running UP_TO_DOWN.
SongUI* SongRowTemplate::CreateCard(engine::Object* parent) {
    engine::AwakeBatch batch;
    engine::RectTransform* root = M::Rect(parent, "SongCard", {0, 0, 400, 330});
    auto* card = root->object()->AddComponent<SongUI>();
    card->avatar = Picture(root->object(), "Avatar", {130, 0, 140, 140}, ShapeSprites::Record(M::kPink, M::kGold),
                           Color::White());
    card->songNameTxt = Centered(M::Label(root->object(), "SongName", {0, 156, 400, 40}, 28, Color::White(), true));
    card->singerTxt = Centered(M::Label(root->object(), "Singer", {0, 198, 400, 28}, 19, M::kFaded));
    engine::Button* play = M::PillButton(root->object(), "Play", {110, 250, 180, 60}, "PLAY  ▶", M::kPink,
                                         Color::White(), 24);
    OnClick(play, card, [](SongUI& r) { r.Play(); });
    return card;
}
