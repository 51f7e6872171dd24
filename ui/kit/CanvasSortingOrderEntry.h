#pragma once

#include "ui/kit/BaseCanvasSortingOrderEntry.h"
#include "ui/kit/CanvasId.h"

/// One of the game's canvas layers and its place in the drawing order.
using CanvasSortingOrderEntry = Quorvane::CanvasSorting::BaseCanvasSortingOrderEntry<CanvasId>;
