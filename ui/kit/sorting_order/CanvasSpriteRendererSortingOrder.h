#pragma once

#include "engine/render/SpriteRenderer.h"
#include "ui/kit/sorting_order/CanvasRendererSortingOrder.h"

/// Puts the sprite renderer on its object on a canvas layer of the game's drawing order.
class CanvasSpriteRendererSortingOrder final : public CanvasRendererSortingOrder<Engine::SpriteRenderer> {};
