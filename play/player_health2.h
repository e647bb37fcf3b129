#pragma once
// A second, whole-number health counter that scripted stages drive through
// their animation tool, pulling trigger rows at thresholds; below 1 the
// level heads for game over. Only a playing level changes it, except a full
// recovery (revival).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "play/player_health_change.h"

class PlayerHealth2 : public engine::Cloneable<PlayerHealth2> {
public:
    static inline engine::Handle<PlayerHealth2> ins;

    int maxHealth = 20;
    int currentHealth = 20;
    std::vector<PlayerHealthChange> listHealthChangeTrigger;
    engine::Handle<engine::Text> txtCurrentHealth;

    void Start() override;
    void OnCloned(const engine::CloneMap& map) override;

    void Change(int delta);
    void SetHP(int value);
    void RecoverFull();
    void RefreshTriggers();

private:
    // The level, when it is playing.
    static bool LevelIsPlaying();
    void Set(int value);
};
