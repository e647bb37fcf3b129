#pragma once
// One toast: a line of text on a dark pill that rises a little for 2.5
// seconds and vanishes, then hands its object back for reuse.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class IToastCache;

class Toast : public engine::Cloneable<Toast> {
public:
    static constexpr float kRiseDistance = 50;
    static constexpr float kRiseSeconds = 2.5f;
    // The pill is this much larger than its text.
    static constexpr float kBackgroundMargin = 10;
    // Wider texts wrap.
    static constexpr float kMaxTextWidth = 460;

    std::string infoText;
    // Where the toast starts, measured upward from the holder's centre.
    float startPosition = -400;

    // Starts one toast on this object; onComplete runs when it has finished.
    void showToast(IToastCache* owner, const std::string& message, std::function<void()> onComplete);
    // End of the rise.
    void OnComplete();
    // Sizes the pill to the text.
    void FitBackgroundToText();

    // Height above the holder's centre, the way the rise is measured.
    float height() const;

    // A new toast object as the template ("Toast") lays it out, inactive.
    static engine::Object* CreateFromTemplate();

private:
    void SetHeight(float y);

    engine::Handle<engine::Text> text_;
    engine::Handle<engine::RectTransform> rect_;
    IToastCache* owner_ = nullptr;
    engine::Handle<engine::Component> ownerAlive_;
    bool ownerIsComponent_ = false;
    std::function<void()> onComplete_;
};
