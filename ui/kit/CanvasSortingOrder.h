#pragma once

#include "ui/kit/BaseCanvasSortingOrder.h"
#include "ui/kit/CanvasId.h"
#include "ui/kit/CanvasSortingOrderEntry.h"

/// Puts the canvas on its object on its layer of the game's drawing order.
class CanvasSortingOrder final
    : public Quorvane::CanvasSorting::BaseCanvasSortingOrder<CanvasId, CanvasSortingOrderEntry> {};
