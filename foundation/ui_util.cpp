#include "foundation/ui_util.h"

#include "engine/services/native_services.h"
#include "foundation/game_constants.h"

void UiUtil::OpenStore() { engine::NativeServices::Get().OpenUrl(GameConstants::STORE_URL); }
