#pragma once

#include "engine/render/ParticleSystem.h"
#include "ui/kit/sorting_order/CanvasRendererSortingOrder.h"

/// Puts the particle-system renderer on its object on a canvas layer of the game's drawing order.
class CanvasParticleSystemSortingOrder final
    : public CanvasRendererSortingOrder<Engine::ParticleSystemRenderer> {};
