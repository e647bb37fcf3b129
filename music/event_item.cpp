#include "music/event_item.h"

namespace Vorn {

void EventItem::Invoke() const {
    const auto actions = onTrigger;  // an action may rewire the list
    for (const auto& action : actions)
        if (action) action();
}

}  // namespace Vorn
