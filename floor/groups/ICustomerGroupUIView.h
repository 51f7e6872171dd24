#pragma once

#include "foundation/core/IDisposable.h"

namespace Engine {
class Transform;
}

/// The patience heart that floats over a group waiting in line.
class ICustomerGroupUIView : public IDisposable {
public:
    /// Keeps the element over the pivot.
    virtual void SetAnchor(Engine::Transform* pivot) = 0;
    /// The heart's fill, remaining over total patience.
    virtual void SetFill(float ratio) = 0;
    /// Shows or hides the heart.
    virtual void SetTimerActive(bool active) = 0;
    /// Destroys the element.
    void Dispose() override = 0;
};
