#pragma once
// Asks whether to quit when the back key (Escape) goes down in a menu: Yes
// quits the game, No closes the box. Pressing back again leaves it open.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

class ExitGamePopup : public engine::Cloneable<ExitGamePopup> {
public:
    engine::Handle<engine::Button> btnYes;
    engine::Handle<engine::Button> btnNo;
    engine::Handle<engine::Object> gShow;

    void OnYesClicked();
    void OnNoClicked() { Hide(); }
    void Show();
    void Hide();
    bool isShown() const;

    // The quit box as the game lays it out, under its own canvas, hidden.
    static ExitGamePopup* CreateFromTemplate();

    void Awake() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool wired_ = false;
};
