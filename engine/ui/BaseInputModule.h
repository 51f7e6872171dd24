#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

/// Base of the input modules: turns raw input into pointer events on the event system's object.
class BaseInputModule : public Behaviour {
public:
    /// The event system on the same object, or null.
    EventSystem* GetEventSystem() const;
    /// Whether this module wants to process this frame.
    virtual bool ShouldActivateModule() const { return IsActiveAndEnabled(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    /// Processes the frame's input.
    virtual void Process() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
