/*
 * Keeps one process-wide GameServices in a function-local slot that Get, Set and Current all go
 * through; the slot's factory supplies an OfflineGameServices.
 */
#include "engine/services/game_services.h"

#include "engine/services/offline_game_services.h"
#include "engine/services/service_slot.h"

namespace engine {

namespace {
ServiceSlot<GameServices>& Slot() {
    static ServiceSlot<GameServices> slot([] { return std::make_unique<OfflineGameServices>(); });
    return slot;
}
}  // namespace

GameServices& GameServices::Get() { return Slot().Get(); }
void GameServices::Set(std::unique_ptr<GameServices> services) { Slot().Set(std::move(services)); }
GameServices* GameServices::Current() { return Slot().Peek(); }

}  // namespace engine
