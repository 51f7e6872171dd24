#pragma once

#include "ui/kit/sorting_order/BaseCanvasSortingOrderSettings.h"
#include "ui/kit/sorting_order/CanvasId.h"
#include "ui/kit/sorting_order/CanvasSortingOrderEntry.h"

/// The drawing order of the game's canvas layers, the asset "UI/CanvasSortingOrderSettings".
using CanvasSortingOrderSettings =
    Quorvane::CanvasSorting::BaseCanvasSortingOrderSettings<CanvasId, CanvasSortingOrderEntry>;
