#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/kit/sorting_order/BaseCanvasSortingOrderSettings.h"

namespace Quorvane::CanvasSorting {

/// Gives the canvas on its object the sorting order of its layer, when created, whenever the layer is
/// changed and whenever the settings announce a new order. The canvas then sorts itself (override
/// sorting on). A canvas is added to the object if it has none.
template <class T, class TEntry>
class BaseCanvasSortingOrder : public Engine::Behaviour {
public:
    using Settings = BaseCanvasSortingOrderSettings<T, TEntry>;

    /// The layer whose order the canvas takes.
    T CanvasId() const { return canvasId; }
    /// Stores the layer and applies its order at once.
    void SetCanvasId(T value) {
        canvasId = value;
        UpdateSortingOrder();
    }

protected:
    void Awake() override {
        Settings& settings = Settings::Instance();
        settings.OnChange().Add(this, &BaseCanvasSortingOrder::UpdateSortingOrder);
        subscribed = Settings::LoadedInstance();
        UpdateSortingOrder();
    }
    void OnDestroy() override {
        if (const auto settings = subscribed.lock())
            settings->OnChange().Remove(this, &BaseCanvasSortingOrder::UpdateSortingOrder);
    }

private:
    void UpdateSortingOrder() {
        Engine::Canvas* target = canvas.Get();
        if (!target) {
            target = GetComponent<Engine::Canvas>();
            if (!target)
                target = GetGameObject()->template AddComponent<Engine::Canvas>();
            canvas = target;
        }
        target->SetOverrideSorting(true);
        target->SetSortingOrder(Settings::Instance().GetSortingOrder(canvasId));
    }

    T canvasId{};
    Engine::Weak<Engine::Canvas> canvas;
    std::weak_ptr<Settings> subscribed;
};

}  // namespace Quorvane::CanvasSorting
