#pragma once

#include "ui/kit/sorting_order/BaseCanvasSortingOrderEntry.h"
#include "ui/kit/sorting_order/CanvasId.h"

/// One of the game's canvas layers and its place in the drawing order.
using CanvasSortingOrderEntry = Quorvane::CanvasSorting::BaseCanvasSortingOrderEntry<CanvasId>;
