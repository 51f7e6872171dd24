#pragma once

#include "ui/kit/BaseCanvasSortingOrderSettings.h"
#include "ui/kit/CanvasId.h"
#include "ui/kit/CanvasSortingOrderEntry.h"

/// The drawing order of the game's canvas layers, the asset "UI/CanvasSortingOrderSettings".
using CanvasSortingOrderSettings =
    Quorvane::CanvasSorting::BaseCanvasSortingOrderSettings<CanvasId, CanvasSortingOrderEntry>;
