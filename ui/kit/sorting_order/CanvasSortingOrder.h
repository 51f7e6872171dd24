#pragma once

#include "ui/kit/sorting_order/BaseCanvasSortingOrder.h"
#include "ui/kit/sorting_order/CanvasId.h"
#include "ui/kit/sorting_order/CanvasSortingOrderEntry.h"

/// Puts the canvas on its object on its layer of the game's drawing order.
class CanvasSortingOrder final
    : public Quorvane::CanvasSorting::BaseCanvasSortingOrder<CanvasId, CanvasSortingOrderEntry> {};
