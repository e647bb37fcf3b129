#pragma once
// Small builders for UI tests: a canvas at one canvas unit a pixel and
// rects placed by their top-left corner.
#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/simulated_input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

namespace ui_testing {

class UiTest : public testing_support::EngineTest {
protected:
    static engine::Canvas* MakeCanvas(int sortingOrder = 0) {
        auto* c = engine::Canvas::Create("Canvas", sortingOrder);
        c->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
        return c;
    }
    // A rect whose top-left corner is at r.x, r.y of its parent.
    static engine::RectTransform* MakeRect(engine::Object* parent, engine::Rect r, std::string name = "Rect") {
        auto* rt = engine::RectTransform::Create(std::move(name), parent);
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = {r.x, r.y};
        rt->sizeDelta = {r.w, r.h};
        return rt;
    }
    static engine::Image* MakeImage(engine::Object* parent, engine::Rect r, std::string name = "Image") {
        return MakeRect(parent, r, std::move(name))->object()->AddComponent<engine::Image>();
    }
    static engine::Button* MakeButton(engine::Object* parent, engine::Rect r, std::string name = "Button") {
        auto* img = MakeImage(parent, r, std::move(name));
        return img->object()->AddComponent<engine::Button>();
    }
    static engine::Object* Of(engine::Component* c) { return c->object(); }

    // A mouse click that goes down and up within one frame, then the frame after.
    void Click(engine::Vec2 p) {
        engine::SimulatedInput::Click(p);
        Step(2);
    }
};

}  // namespace ui_testing
