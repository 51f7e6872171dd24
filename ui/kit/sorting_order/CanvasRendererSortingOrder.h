#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "ui/kit/sorting_order/CanvasId.h"
#include "ui/kit/sorting_order/CanvasSortingOrderSettings.h"

/// Gives the renderer on its object the sorting order of a canvas layer, so that world sprites and
/// effects interleave with the canvases: when created, whenever the layer is changed and whenever the
/// settings announce a new order. The renderer is added to the object if it has none.
template <class TRenderer>
class CanvasRendererSortingOrder : public Engine::Behaviour {
public:
    /// The layer whose order the renderer takes.
    ::CanvasId CanvasId() const { return canvasId; }
    /// Stores the layer and applies its order at once.
    void SetCanvasId(::CanvasId value) {
        canvasId = value;
        UpdateSortingOrder();
    }

protected:
    void Awake() override {
        CanvasSortingOrderSettings::Instance().OnChange().Add(
            this, &CanvasRendererSortingOrder::UpdateSortingOrder);
        subscribed = CanvasSortingOrderSettings::LoadedInstance();
        UpdateSortingOrder();
    }
    void OnDestroy() override {
        if (const auto settings = subscribed.lock())
            settings->OnChange().Remove(this, &CanvasRendererSortingOrder::UpdateSortingOrder);
    }

private:
    void UpdateSortingOrder() {
        TRenderer* target = renderer.Get();
        if (!target) {
            target = GetComponent<TRenderer>();
            if (!target)
                target = GetGameObject()->template AddComponent<TRenderer>();
            renderer = target;
        }
        target->SetSortingOrder(CanvasSortingOrderSettings::Instance().GetSortingOrder(canvasId));
    }

    ::CanvasId canvasId = ::CanvasId::World;
    Engine::Weak<TRenderer> renderer;
    std::weak_ptr<CanvasSortingOrderSettings> subscribed;
};
