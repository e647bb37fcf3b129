#include "engine/app/application.h"

namespace engine {

// Each engine module hooks itself in here as it lands.
void InstallEngineModules(const AppConfig&) {}
void ShutdownEngineModules() {}

}  // namespace engine
