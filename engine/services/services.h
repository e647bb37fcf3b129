#pragma once
// Hooks the service stand-ins and the developer console into the frame:
// their per-frame update, their input and their overlays.
namespace engine {

class Services {
public:
    static void Install();
    // Updates every service in use; the loop runs it early in each frame.
    static void Update();
    // Drops every service in use (the next run makes them afresh) and the console's commands.
    static void Shutdown();
};

}  // namespace engine
