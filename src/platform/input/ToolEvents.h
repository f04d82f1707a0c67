// The three listener lists every dragged tool and gesture raises after its own handling:
// ActionDownEvent at a press, ActionMoveEvent on each drag frame, ActionUpEvent at the
// release. Nothing in the game joins them; they are there for scenes and tests.
#pragma once

#include <functional>

#include "platform/core/Listeners.h"

namespace cs {

class ToolEvents {
public:
    [[nodiscard]] Subscription AddActionDownEvent(std::function<void()> f) {
        return ActionDownEvent.Add(std::move(f));
    }
    [[nodiscard]] Subscription AddActionMoveEvent(std::function<void()> f) {
        return ActionMoveEvent.Add(std::move(f));
    }
    [[nodiscard]] Subscription AddActionUpEvent(std::function<void()> f) {
        return ActionUpEvent.Add(std::move(f));
    }

protected:
    Listeners<> ActionDownEvent, ActionMoveEvent, ActionUpEvent;
};

}  // namespace cs
