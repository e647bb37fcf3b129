#pragma once
// The store's question before a download goes over mobile data: a card over
// the game with "Wait for Wi-Fi" and "Download now". The mouse or a finger
// presses a button; Y and N answer, the arrows and Tab move the highlight and
// Enter or Space press it. Headless runs answer yes by themselves, since
// nobody is at the keys; tests script the answers.
#include <SDL.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/math.h"

namespace engine {

// One asking of the question; the asker polls it.
struct CellularConfirmation {
    bool isDone = false;    // the dialog has closed
    bool approved = false;  // closed with "Download now"
    // The asker gave up: the dialog closes unanswered at its next update.
    bool withdrawn = false;
};
using CellularConfirmationPtr = std::shared_ptr<CellularConfirmation>;

class CellularDataDialog {
public:
    struct Settings {
        // Unset: only headless runs answer by themselves.
        std::optional<bool> answersItself;
    };

    CellularDataDialog() = default;
    explicit CellularDataDialog(Settings settings) : settings_(settings) {}
    ~CellularDataDialog();
    CellularDataDialog(const CellularDataDialog&) = delete;
    CellularDataDialog& operator=(const CellularDataDialog&) = delete;

    // Opens the dialog, or gives the asking already open.
    CellularConfirmationPtr Show();
    bool isOpen() const { return current_ != nullptr; }
    // How many times it has opened.
    int shownCount() const { return shown_; }
    // Closes it with this answer, as its buttons do; told first to whoever
    // listens, so the answer has taken effect once the asking reads done.
    void Answer(bool approved);
    std::function<void(bool approved)> onAnswer;
    // The next openings are answered with these, in order, at their first update.
    void ScriptNext(bool approved) { script_.push_back(approved); }

    // 0 is "Wait for Wi-Fi", 1 "Download now".
    int highlighted() const { return highlighted_; }

    void Update();
    void Draw();
    void HandleEvent(const SDL_Event& e);

    // The two buttons in output pixels.
    static Rect WaitButtonRect();
    static Rect DownloadButtonRect();

private:
    void Close();
    bool answersItself() const;

    Settings settings_;
    CellularConfirmationPtr current_;
    std::deque<bool> script_;
    int shown_ = 0;
    int highlighted_ = 1;
    // Menu focus keys are held while the dialog is up, so Enter answers it
    // and does not also press a button under it.
    bool navigationWas_ = true;
};

}  // namespace engine
