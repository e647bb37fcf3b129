/*
 * Keeps a clamped counter and pulls the trigger rows that match it. Change and SetHP pass through
 * Set only while the level plays; RecoverFull writes the value directly, so it works after play
 * has stopped.
 */
#include "play/player_health2.h"

#include <string>

#include "engine/log/log.h"
#include "foundation/session/game_static.h"
#include "play/game_controller.h"

namespace {

GameController* Level() {
    GameStatic* prefs = GameStatic::ins.get();
    return prefs ? prefs->gameController.get() : nullptr;
}

}  // namespace

void PlayerHealth2::Start() {
    // The counter started last is the one ins points to. The refresh pulls the rows matching the
    // starting health too.
    ins = this;
    RefreshTriggers();
}

void PlayerHealth2::OnCloned(const engine::CloneMap& map) {
    txtCurrentHealth = map.Map(txtCurrentHealth);
    // The copied rows still point at the template's triggers until each is mapped.
    for (PlayerHealthChange& row : listHealthChangeTrigger) row.animationTrigger = map.Map(row.animationTrigger);
}

bool PlayerHealth2::LevelIsPlaying() {
    GameController* level = Level();
    return level && level->isPlaying();
}

void PlayerHealth2::RefreshTriggers() {
    // A trigger may change the list; walk a copy.
    const std::vector<PlayerHealthChange> rows = listHealthChangeTrigger;
    for (const PlayerHealthChange& row : rows)
        if (row.minHealth <= currentHealth && currentHealth <= row.maxHealth)
            if (DoTrigger* trigger = row.animationTrigger.get()) trigger->Trigger();
    // The counter shows one less than it holds (19 at the full 20), as the stages were drawn for.
    if (engine::Text* text = txtCurrentHealth.get()) text->text = std::to_string(currentHealth - 1);
}

void PlayerHealth2::Set(int value) {
    // Clamped to 0..maxHealth: 3 with a change of -5 becomes 0. The rows are pulled even when the
    // value stays the same, and before the game over check.
    currentHealth = value < 0 ? 0 : (value > maxHealth ? maxHealth : value);
    RefreshTriggers();
    if (currentHealth < 1)
        if (GameController* level = Level()) level->PreGameOver();
}

void PlayerHealth2::Change(int delta) {
    if (!LevelIsPlaying()) return;
    engine::Log::Info("ChangePlayerHealth2 " + std::to_string(delta));
    Set(currentHealth + delta);
}

void PlayerHealth2::SetHP(int value) {
    if (!LevelIsPlaying()) return;
    Set(value);
}

void PlayerHealth2::RecoverFull() {
    currentHealth = maxHealth;
    RefreshTriggers();
}
