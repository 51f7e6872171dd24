#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "foundation/pools/PoolableObject.h"

namespace Engine {
class Animation;
class GameObject;
class Transform;
}  // namespace Engine

/// The arrow over one accepted waiter action, from the pool "ChainedActionsTagViewPool": bright and
/// animated over the action that runs or runs next, faint over those waiting behind it.
class ChainedActionsTagView final : public PoolableObject {
public:
    static constexpr const char* TEMPLATE_NAME = "ChainedActionsTagView";

    /// What the template gives the view.
    struct Parts {
        Engine::Animation* nextAnimation = nullptr;
        Engine::GameObject* highlightedArrow = nullptr;
        Engine::GameObject* transparentArrow = nullptr;
    };
    void SetParts(const Parts& parts);

    /// Switches the object on.
    void OnSpawn() override;
    /// Switches the object off.
    void OnDespawn() override;

    void SetPosition(Engine::Vector3 position);
    /// Re-parents it, keeping its world placement.
    void SetParent(Engine::Transform* parent);
    /// Shows the bright arrow and hides the faint one, or the reverse.
    void SetHighlighted(bool highlighted);
    /// Highlighted, its animation playing.
    void SetFirstState();
    /// Its animation back at the first frame, faint.
    void SetEnqueuedState();

    /// Whether the bright arrow shows.
    bool Highlighted() const;
    /// Whether the faint arrow shows.
    bool Faint() const;
    const Engine::Animation* NextAnimation() const { return nextAnimation.Get(); }

private:
    Engine::Weak<Engine::Animation> nextAnimation;
    Engine::Weak<Engine::GameObject> highlightedArrow;
    Engine::Weak<Engine::GameObject> transparentArrow;
};
