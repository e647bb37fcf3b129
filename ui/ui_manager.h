#pragma once
// A small helper of the level menus: closes the menu panel and shows the game's own UI.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/singleton.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class UIManager : public Singleton<UIManager> {
public:
    engine::Handle<engine::Object> HUDPanel;
    engine::Handle<engine::Animator> menuAnim;
    engine::Handle<engine::Object> gameUI;
    engine::Handle<engine::Text> bestScoreText;

    // Fires "Close" on the menu's animator and shows the game UI.
    void CloseMenu();
    // The HUD stays as it is.
    void ShowHUD(bool) {}
};
