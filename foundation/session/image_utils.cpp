/*
 * Gives an image the height its sprite's proportions call for, and fills an image with a picture
 * fetched over the web. The fetch is a coroutine that runs the same height fit once the picture is
 * in place, so the completion action already sees the final size.
 */
#include "foundation/session/image_utils.h"

#include <utility>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/web/web.h"
#include "ui/kit/alpha_loading.h"

namespace {

// The parent's size from its last layout (zero when it has none), which the anchors span.
engine::Vec2 ParentSize(const engine::RectTransform& rt) {
    engine::Object* parent = rt.object()->parent();
    const auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    return parentRect ? parentRect->size() : engine::Vec2{};
}

}  // namespace

void ImageUtils::FitHeightToSprite(engine::Image* image) {
    if (!image) return;
    const engine::SpritePtr sprite = image->GetSprite();
    if (!sprite || sprite->rect.w == 0) return;
    engine::RectTransform* rt = image->rectTransform();
    if (!rt) return;
    // Sizes as they are now, not as of the last layout pass, so a width set this frame counts.
    const engine::Vec2 parent = ParentSize(*rt);
    // The anchor span plus sizeDelta: anchors 0 to 1, a parent 400 wide and sizeDelta.x -40 give
    // 360, and a 200 x 100 sprite then gives a height of 180.
    const float width = (rt->anchorMax.x - rt->anchorMin.x) * parent.x + rt->sizeDelta.x;
    const float height = width * (sprite->rect.h / sprite->rect.w);
    // sizeDelta adds to the anchor span, so the span comes off first.
    rt->sizeDelta.y = height - (rt->anchorMax.y - rt->anchorMin.y) * parent.y;
}

// Arguments are held by value so that they outlive the wait.
engine::Task ImageUtils::LoadImage(engine::Handle<engine::Image> image, std::string imagePath, std::function<void()> completeCb,
                                   std::function<void()> failCb, bool showLoading) {
    constexpr float kFadeSeconds = 0.5f;
    auto fail = [&failCb] {
        if (failCb) failCb();
    };
    if (showLoading) AlphaLoading::Instance()->StartLoading(kFadeSeconds);
    const engine::WebRequestPtr request = engine::Web::Get(imagePath);
    co_await engine::Await(request);
    if (showLoading)
        if (AlphaLoading* loading = AlphaLoading::Current()) loading->EndLoading(kFadeSeconds);
    if (!request->response.ok()) {
        fail();
        co_return;
    }
    const std::string& body = request->response.body;
    engine::TexturePtr texture = engine::Texture::FromBytes(body.data(), body.size(), imagePath);
    // Read after the wait, since a pointer taken before it could dangle.
    engine::Image* shown = image.get();
    if (!texture || texture->width() <= 0 || !shown) {
        fail();
        co_return;
    }
    shown->SetSprite(engine::Sprite::FromTexture(std::move(texture), imagePath));
    FitHeightToSprite(shown);
    if (completeCb) completeCb();
}
