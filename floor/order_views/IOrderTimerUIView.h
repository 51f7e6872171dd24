#pragma once

#include "foundation/core/IDisposable.h"

namespace Engine {
class Transform;
}

/// The screen-layer timer over one order: a cooking progress bar, then a completion icon.
class IOrderTimerUIView : public IDisposable {
public:
    virtual void SetActive(bool active) = 0;
    /// Follows that world point on screen.
    virtual void SetAnchor(Engine::Transform* pivot) = 0;
    /// Re-parents, keeping the world placement.
    virtual void SetParent(Engine::Transform* parent) = 0;
    virtual void SetCookingActive(bool active) = 0;
    virtual void SetCookingProgressionFill(float ratio) = 0;
    virtual void SetComplete(bool complete) = 0;
};
