/*
 * Runs one yes-or-no question at a time as a card over the game. Show creates the shared
 * confirmation and turns menu keyboard navigation off. A key, a press, a scripted answer, the
 * self-answer or a withdrawal ends it, and each of these goes through Close, which puts navigation
 * back. The asker learns the result by polling the confirmation; a listener on onAnswer hears an
 * answer before the poll can see it.
 */
#include "engine/services/cellular_data_dialog.h"

#include "engine/app/application.h"
#include "engine/log/log.h"
#include "engine/render/graphics.h"
#include "engine/services/overlay_text.h"
#include "engine/ui/event_system.h"

namespace engine {

namespace {

const Color kShade(0.03f, 0.03f, 0.06f, 0.88f);
const Color kCard(0.95f, 0.95f, 0.97f, 1);
const Color kInk(0.12f, 0.12f, 0.16f, 1);
const Color kFaint(0.38f, 0.38f, 0.44f, 1);
const Color kButton(0.86f, 0.86f, 0.9f, 1);
const Color kAccent(0.1f, 0.45f, 0.85f, 1);
const Color kRing(0.98f, 0.75f, 0.2f, 1);

Rect CardRect() {
    const float u = OverlayText::Unit(), W = static_cast<float>(Graphics::width());
    const float H = static_cast<float>(Graphics::height());
    return {40 * u, H * 0.5f - 150 * u, W - 80 * u, 300 * u};
}

// Two equal buttons share the card with three gaps. With u = 1 and a card 460 wide, w = (460 - 48)
// / 2 = 206, so button 0 starts 16 from the card's left edge and button 1 starts at 238.
Rect ButtonRect(int index) {
    const float u = OverlayText::Unit();
    const Rect card = CardRect();
    const float gap = 16 * u, w = (card.w - 3 * gap) * 0.5f, h = 64 * u;
    return {card.x + gap + static_cast<float>(index) * (w + gap), card.y + card.h - gap - h, w, h};
}

}  // namespace

Rect CellularDataDialog::WaitButtonRect() { return ButtonRect(0); }
Rect CellularDataDialog::DownloadButtonRect() { return ButtonRect(1); }

CellularDataDialog::~CellularDataDialog() {
    // Gone while asking: closed unanswered, and the menus get their keys back.
    if (!current_) return;
    current_->isDone = true;
    Close();
}

// A set value wins, even a false in a headless run.
bool CellularDataDialog::answersItself() const { return settings_.answersItself.value_or(Application::isHeadless()); }

CellularConfirmationPtr CellularDataDialog::Show() {
    if (current_) return current_;
    current_ = std::make_shared<CellularConfirmation>();
    ++shown_;
    highlighted_ = 1;
    // Close restores this value and not simply true. The early return above keeps a second Show
    // from saving the false that the dialog itself has set.
    navigationWas_ = EventSystem::keyboardNavigation();
    EventSystem::SetKeyboardNavigation(false);
    Log::Info("Asking to download over mobile data");
    return current_;
}

void CellularDataDialog::Close() {
    current_.reset();
    EventSystem::SetKeyboardNavigation(navigationWas_);
}

void CellularDataDialog::Answer(bool approved) {
    if (!current_) return;
    // This copy keeps the confirmation alive, since Close drops current_ before the result is
    // written.
    CellularConfirmationPtr asked = current_;
    // Closed before the listener runs, so a listener that calls Show gets a fresh asking and one
    // that calls Answer finds nothing open.
    Close();
    Log::Info(approved ? "Mobile data allowed for the download" : "The download waits for Wi-Fi");
    if (onAnswer) onAnswer(approved);
    asked->approved = approved;
    asked->isDone = true;
}

void CellularDataDialog::Update() {
    if (!current_) return;
    // Looked at before the script, so a withdrawn asking uses up no scripted answer. onAnswer is
    // not called and approved stays false.
    if (current_->withdrawn) {
        CellularConfirmationPtr asked = current_;
        Close();
        asked->isDone = true;
        return;
    }
    // One scripted answer is used per opening, ahead of the self-answer: with false and true
    // queued, the first dialog is refused and the second allowed, headless or not.
    if (!script_.empty()) {
        const bool approved = script_.front();
        script_.pop_front();
        Answer(approved);
    } else if (answersItself()) {
        Answer(true);
    }
}

void CellularDataDialog::Draw() {
    if (!current_) return;
    const float u = OverlayText::Unit(), W = static_cast<float>(Graphics::width());
    Graphics::FillRect({0, 0, W, static_cast<float>(Graphics::height())}, kShade);
    const Rect card = CardRect();
    Graphics::FillRect(card, kCard);
    const float mid = card.x + card.w * 0.5f;
    OverlayText::Draw("Download over mobile data?", {mid, card.y + 28 * u}, OverlayText::TextSize(28), kInk,
                      OverlayText::Align::Center);
    OverlayText::Draw("This download is waiting for Wi-Fi.", {mid, card.y + 84 * u}, OverlayText::TextSize(19),
                      kFaint, OverlayText::Align::Center);
    OverlayText::Draw("Mobile data may cost you.", {mid, card.y + 112 * u}, OverlayText::TextSize(19), kFaint,
                      OverlayText::Align::Center);
    OverlayText::Draw("Y: download now   N: wait", {mid, card.y + 150 * u}, OverlayText::TextSize(15), kFaint,
                      OverlayText::Align::Center);
    const char* words[] = {"WAIT FOR WI-FI", "DOWNLOAD NOW"};
    for (int i = 0; i < 2; ++i) {
        const Rect b = ButtonRect(i);
        if (i == highlighted_) {
            const float ring = 4 * u;
            // A larger rectangle drawn first; the button then covers all but its border.
            Graphics::FillRect({b.x - ring, b.y - ring, b.w + 2 * ring, b.h + 2 * ring}, kRing);
        }
        Graphics::FillRect(b, i == 1 ? kAccent : kButton);
        OverlayText::Draw(words[i], {b.x + b.w * 0.5f, b.y + b.h * 0.5f - 12 * u}, OverlayText::TextSize(19),
                          i == 1 ? Color::White() : kInk, OverlayText::Align::Center);
    }
}

void CellularDataDialog::HandleEvent(const SDL_Event& e) {
    if (!current_) return;
    if (e.type != SDL_KEYDOWN) {
        // A press outside both buttons leaves the dialog open.
        if (const auto p = OverlayText::PressPoint(e)) {
            if (DownloadButtonRect().Contains(*p)) Answer(true);
            else if (WaitButtonRect().Contains(*p)) Answer(false);
        }
        return;
    }
    // Repeats are dropped so that a key still held down when the dialog opens cannot answer it.
    if (e.key.repeat) return;
    // No Escape: under the dialog it is the screen's own back button.
    switch (e.key.keysym.sym) {
        case SDLK_y: Answer(true); break;
        case SDLK_n: Answer(false); break;
        case SDLK_LEFT:
        case SDLK_RIGHT:
        // With two buttons either arrow flips 0 and 1, so the highlight wraps round.
        case SDLK_TAB: highlighted_ = 1 - highlighted_; break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE: Answer(highlighted_ == 1); break;
        default: break;
    }
}

}  // namespace engine
