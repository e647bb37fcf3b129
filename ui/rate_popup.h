#pragma once
// The two-step rating prompt: does the player like the game, then will they
// rate it. Rating opens the store page and is remembered ("Rated"), so the
// prompt never comes again; declining on the rating step closes the app only
// inside the scene "main" on a phone; on the desktop it just hides the panel.
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "ui/popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class RatePopup : public engine::Cloneable<RatePopup, Popup> {
public:
    static constexpr const char* kRatedKey = "Rated";
    static constexpr const char* enjoy = "Bạn yêu quí có thích trò chơi này hay cần thêm bài hát không?";
    static constexpr const char* like = "Hãy bình luận trên trang ứng dụng giúp mình nhé?";
    static constexpr const char* dont_like = "Méo thích thì thôi :))";
    // One in this many RandomShow calls shows the prompt.
    static constexpr int kChance = 3;
    // Only a phone build closes the app on a decline.
    static inline bool quitsOnDecline = false;

    engine::Handle<engine::Text> status;
    engine::Handle<engine::Button> btnYes;
    engine::Handle<engine::Button> btnNo;

    void ShowLikeQuestion();
    void ShowLike();
    void showUnlike();
    void NotRate();
    void RateNow();
    void RemindLater();
    // At its chance, unless the player has rated; true when it showed.
    bool RandomShow();

    void OnEnable() override;

    // A panel with its text and two buttons, hidden, under `parent`.
    static RatePopup* Create(engine::Object* parent);

private:
    void Screen(const char* yes, const char* no, const char* text, std::function<void()> onYes,
                std::function<void()> onNo);
    bool enabledOnce_ = false;
};
