/*
 * Builds on the ordinary level scene by passing it a factory that adds the challenge controller
 * and its event handler in place of the plain controller. After the level exists, the goal's live
 * text is attached to the HUD and the two result panels are linked to the controller.
 */
#include "scenes/game_challenge_scene.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "play/game_ui.h"
#include "progress/challenge_play.h"
#include "progress/challenge_result.h"
#include "scenes/game_scene.h"
#include "ui/kit/ui_style.h"

namespace scenes {

void SetupGameChallengeScene() {
    // Filled from inside the factory, so it can be used only after BuildLevelScene has run it. It
    // keeps the derived type, whose result fields the returned GameController pointer does not
    // offer.
    ChallengeGameController* challenge = nullptr;
    GameController* level = BuildLevelScene([&challenge](engine::Object* root) -> GameController* {
        // The handlers wake before the controller starts: the finished record reaches the event
        // handler first, so the goal is stored before the win/lose panel reads the store.
        engine::Object* handlers = engine::Object::Create("ChallengeHandlers", root);
        handlers->AddComponent<ChallengeEventHandler>();
        challenge = root->AddComponent<ChallengeGameController>();
        return challenge;
    });
    // A level without a HUD simply gets no live text; the result panels are still built.
    if (GameUI* ui = level->gameUI.get()) {
        engine::Object* hud = ui->object();
        engine::RectTransform* place =
            UiStyle::Place(hud, "ChallengeGameInformation", UiStyle::Placing::TopLeft({16, 160, 460, 120}));
        engine::Text* text = UiStyle::AddText(place->object(), "", 20, engine::Color::White(), engine::Alignment::TopLeft);
        // Text taller than the 120-unit box runs on below it instead of being cut.
        text->verticalOverflow = engine::Text::VerticalOverflow::Overflow;
        auto* live = place->object()->AddComponent<ChallengeGameLiveUpdate>();
        live->txtChallengeGameInformation = text;
    }
    const ChallengeResultPanels panels = ChallengeResultPanels::Build(nullptr);
    challenge->challengeGameResult = panels.result;
    challenge->challengeBrokenGameResult = panels.broken;
}

}  // namespace scenes
