#pragma once
// The gun chooser: a popup that pages through the guns of the shooting mode,
// wrapping round at either end. The gun in use says so; any other gun is
// taken into use by watching a rewarded advertisement, which makes it the
// current gun (kept in "current_gun_id", saved at once).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "modes/shotting_game/guns_config.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

class SelectGunController : public engine::Component {
public:
    static constexpr const char* kSelectedText = "You are selected this gun!";
    static constexpr const char* kWatchText = "Watch an ads to try this gun!";

    std::optional<GunsConfig> gunsConfig;
    engine::Handle<engine::Object> container;
    std::vector<engine::Handle<engine::Object>> listGuns;
    engine::Handle<engine::Object> btnSelectGun;
    engine::Handle<engine::Text> guideText;
    engine::Handle<engine::Text> nameText;  // the name of the gun on show

    void Show();
    void Hide();
    void NextGun();
    void PrevGun();
    void SelectGun();
    // The reward of SelectGun's advertisement.
    void OnGunAdWatched();

    bool isLoaded() const { return loaded_; }
    int currentIndex() const { return index_; }
    int count() const { return count_; }
    // The gun on show ("" before the models are built).
    std::string ShownGunId() const;

private:
    void Build();
    void ShowAt(int index);

    bool loaded_ = false;
    int index_ = 0;
    int count_ = 0;
};
