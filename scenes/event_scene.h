#pragma once
// The scene of one limited event, registered under the event's id.
#include <string>

namespace scenes {

// Builds the event's list screen; the session holder takes the event's catalogue
// (none when its file is missing or broken: the screen then leads back to the modes).
void SetupEventScene(const std::string& eventId);

}  // namespace scenes
