#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "floor/order_views/OrderViewOutlineState.h"
#include "foundation/pools/PoolableObject.h"

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

/// The model of one dish on the floor, pooled per dish look: its renderers and its outline.
class OrderProductView final : public PoolableObject {
public:
    /// The renderers of the model and of its outline, which the template gives the view.
    struct Parts {
        std::vector<Engine::SpriteRenderer*> renderers;
        Engine::SpriteRenderer* outlineRenderer = nullptr;
    };
    void SetParts(const Parts& parts);

    /// Re-parents the model, keeping its local placement.
    void SetParent(Engine::Transform* parent);
    /// NonOutlined hides the outline; Deselected draws it black, Selected and Expired yellow,
    /// Highlighted red; an unknown state leaves it shown in its colour.
    void SetOutlineState(OrderViewOutlineState state);
    /// Greys the model out (true) or draws it in its own colours (false).
    void SetPreviewMode(bool preview);
    /// Switches every renderer of the model and the outline on or off.
    void SetRenderersActive(bool active);

    /// Spawned outlined Deselected, drawn, out of preview mode and shown.
    void OnSpawn() override;
    void OnDespawn() override {}

    const std::vector<Engine::Weak<Engine::SpriteRenderer>>& Renderers() const { return renderers; }
    Engine::SpriteRenderer* OutlineRenderer() const { return outlineRenderer.Get(); }

private:
    std::vector<Engine::Weak<Engine::SpriteRenderer>> renderers;
    Engine::Weak<Engine::SpriteRenderer> outlineRenderer;
};
