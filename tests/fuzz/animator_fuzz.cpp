// Animator controllers: parameters, states, clips and transitions.
#include "engine/anim/animator_controller.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto controller = engine::AnimatorController::Parse(fuzz::Text(data, size), &error);
    // Refused means a reason; read means every index inside its lists.
    if (!controller && error.empty()) __builtin_trap();
    if (controller) {
        const int states = static_cast<int>(controller->states().size());
        if (controller->defaultState() < 0 || controller->defaultState() >= states) __builtin_trap();
        for (const auto& t : controller->transitions())
            if (t.to < 0 || t.to >= states || t.from >= states) __builtin_trap();
    }
    return 0;
}
