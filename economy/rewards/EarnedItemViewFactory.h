#pragma once

#include <memory>

#include "economy/rewards/IEarnedItemView.h"
#include "foundation/lazy/ILazy.h"

namespace Engine {
class Transform;
}

/// Makes the item-earned popups from their templates under a container, on first use.
struct EarnedItemViewFactory {
    static constexpr const char* DEFAULT_TEMPLATE = "EarnedItemView";
    static constexpr const char* CALENDAR_TEMPLATE = "CalendarEarnedItemView";

    static std::unique_ptr<Quorvane::Lazy::ILazy<IEarnedItemView>> CreateDefaultViewLazy(
        Engine::Transform* container);
    static std::unique_ptr<Quorvane::Lazy::ILazy<IEarnedItemView>> CreateCalendarViewLazy(
        Engine::Transform* container);
};
