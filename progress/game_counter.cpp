/*
 * Keeps a number, writes it to a label and fires a trigger by range; only Count fires, SetCount
 * just stores and displays.
 */
#include "progress/game_counter.h"

#include <charconv>

#include "engine/ui/text.h"

void GameCounter::Count(float delta) {
    SetCount(currentCount + delta);
    for (const GameCounterEvent& e : listEvents) {
        // Both ends are included, so with ranges 0 to 5 and 5 to 10, a count of 5 picks the first.
        if (e.countMin > currentCount || currentCount > e.countMax) continue;
        if (DoTrigger* t = e.trigger.get()) t->Trigger();
        return;  // only the first range that holds it
    }
}

void GameCounter::SetCount(float value) {
    currentCount = value;
    if (engine::Text* label = counterText.get())
        label->text = prefixCounterText + CountText(currentCount + offsetCountDisplay) + afterFixCounterText;
}

std::string GameCounter::CountText(float value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}
