#include "scenes/game_note_up_scene.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "modes/node_up/dtu_game_controller.h"
#include "play/game_ui.h"
#include "play/health_bar.h"
#include "services/banner_area.h"
#include "scenes/game_scene.h"

namespace scenes {

namespace {

// A point's height mirrored across the middle of the screen.
void Mirror(engine::Object* o) {
    if (!o) return;
    engine::Vec3 p = o->transform().localPosition();
    p.y = -p.y;
    o->transform().SetLocalPosition(p);
}

// A HUD piece from the top of the screen to the same distance above the bottom of `room`.
void ToBottom(engine::Object* o, engine::Object* room, float fromBottom) {
    engine::RectTransform* rt = o ? engine::RectTransform::Of(o) : nullptr;
    if (!rt) return;
    o->SetParent(room, false);
    rt->anchorMin = rt->anchorMax = {0.5f, 1};
    rt->anchoredPosition = {rt->anchoredPosition.x, -fromBottom};
}

// The health bar and the info line below the lanes, in a room of the whole screen that a banner
// in play raises above itself; drawn where the health bar was among the HUD.
void HudToBottom(GameController* level) {
    HealthBar* bar = level->healthBar.get();
    GameUI* ui = level->gameUI.get();
    engine::Object* canvas = bar ? bar->object()->parent() : nullptr;
    if (!canvas) return;
    engine::RectTransform* room = engine::RectTransform::Create("BelowLanes", canvas);
    room->Stretch();
    room->object()->SetSiblingIndex(bar->object()->GetSiblingIndex());
    if (engine::Object* banner = canvas->Find("BannerRoom"))
        if (BannerArea* area = banner->GetComponent<BannerArea>()) area->listReposition.emplace_back(room);
    ToBottom(bar->object(), room->object(), 64);
    if (ui && ui->textInfo) ToBottom(ui->textInfo->object(), room->object(), 118);
}

}  // namespace

void SetupGameNoteUpScene() {
    GameController* level = BuildLevelScene([](engine::Object* root) -> GameController* {
        return root->AddComponent<DTUGameController>();
    });
    level->isNoteDownToUp = true;
    // Notes come from below the screen and leave above it.
    for (auto& spawn : level->defaulBoxPos) Mirror(spawn.get());
    Mirror(level->bottom1Transform.get());
    Mirror(level->topTransform.get());
    // The notes' line is up where the health bar and the info line were.
    HudToBottom(level);
}

}  // namespace scenes
