// UI layout, pointer tests and drawing for a screen of 400 labelled buttons
// in a column (null renderer, so drawing is the UI's own work only).
#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/vertical_layout_group.h"

using namespace engine;

namespace {

// Builds the screen outside the timed loops. Graphics must be up before the UI is made and drawn,
// and the destructor goes the other way: objects first, then graphics.
struct Screen400 {
    Screen400() {
        Graphics::InitNull(540, 960);
        Canvas* canvas = Canvas::Create("Canvas");
        auto* column = RectTransform::Create("Column", canvas->object());
        column->Stretch();
        auto* layout = column->object()->AddComponent<VerticalLayoutGroup>();
        layout->controlChildCross = true;
        layout->spacing = 2;
        for (int i = 0; i < 400; ++i) {
            auto* rt = RectTransform::Create("Button", column->object());
            // Only the height matters here, as the layout sets the width. 400 rows of 40 with 399
            // gaps of 2 come to 16798 units, far taller than the 960 unit screen.
            rt->sizeDelta = {0, 40};
            rt->object()->AddComponent<Image>();
            rt->object()->AddComponent<Button>();
            auto* label = RectTransform::Create("Label", rt->object());
            label->Stretch(8, 4, 8, 4);
            label->object()->AddComponent<Text>()->text = "Bài số " + std::to_string(i);
        }
        UiSystem::Resolve();
        UiSystem::Draw();  // texts rendered once
    }
    ~Screen400() {
        World::Clear();
        Graphics::Shutdown();
    }
};

void BM_Layout(benchmark::State& state) {
    Screen400 screen;
    // Nothing changes between iterations, so this is the cost of resolving a layout that is
    // already settled.
    for (auto _ : state) UiSystem::Resolve();
}
BENCHMARK(BM_Layout);

void BM_Raycast(benchmark::State& state) {
    // The pointer goes down the middle of the 540 wide screen in steps of 7, from 0 to 903 and
    // back to 0: 130 positions that land on both buttons and gaps.
    Screen400 screen;
    float y = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(UiSystem::Raycast({270, y}));
        y = y > 900 ? 0 : y + 7;
    }
}
BENCHMARK(BM_Raycast);

void BM_Draw(benchmark::State& state) {
    Screen400 screen;
    for (auto _ : state) UiSystem::Draw();
}
BENCHMARK(BM_Draw);

}  // namespace
