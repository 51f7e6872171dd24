#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "floor/order_views/IOrderTimerUIView.h"

namespace Engine {
class Image;
}
class ContinuousFillBarUI;
class WorldSpaceAnchor;

/// The timer over one order, kept over the order's world point by its anchor.
class OrderTimerUIView final : public Engine::Behaviour, public IOrderTimerUIView {
public:
    static constexpr const char* TEMPLATE_NAME = "OrderTimerUIView";

    /// What the template gives the view.
    struct Parts {
        WorldSpaceAnchor* anchor = nullptr;
        ContinuousFillBarUI* cookingProgressionBar = nullptr;
        Engine::Image* completeIcon = nullptr;
    };
    void SetParts(const Parts& parts);

    void SetActive(bool active) override;
    void SetAnchor(Engine::Transform* pivot) override;
    void SetParent(Engine::Transform* parent) override;
    void SetCookingActive(bool active) override;
    /// Passed to the bar, which shows a ratio above 1 as full.
    void SetCookingProgressionFill(float ratio) override;
    void SetComplete(bool complete) override;
    /// Destroys the timer's object.
    void Dispose() override;

    /// The last ratio given to the bar.
    float CookingProgressionFill() const { return cookingFill; }
    bool CookingActive() const;
    bool Complete() const;
    WorldSpaceAnchor* Anchor() const { return anchor.Get(); }

private:
    Engine::Weak<WorldSpaceAnchor> anchor;
    Engine::Weak<ContinuousFillBarUI> cookingProgressionBar;
    Engine::Weak<Engine::Image> completeIcon;
    float cookingFill = 0;
};
