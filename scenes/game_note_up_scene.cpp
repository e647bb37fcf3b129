#include "scenes/game_note_up_scene.h"

#include "engine/core/object.h"
#include "modes/node_up/dtu_game_controller.h"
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
}

}  // namespace scenes
