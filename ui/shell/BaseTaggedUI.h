#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "ui/shell/ITaggedUI.h"

/// A scene component that joins the session's UI tag registry while it exists.
class BaseTaggedUI : public Engine::Behaviour, public ITaggedUI {
public:
    /// Raised by SetActive with the new state.
    Engine::Event<bool>& OnActiveChanged() { return activeChanged; }

    /// Switches its own object on or off, then raises OnActiveChanged.
    void SetActive(bool active) override;

protected:
    /// Registers with the session's tag registry.
    void Awake() override;
    /// Leaves the tag registry, when a session still exists.
    void OnDestroy() override;

private:
    Engine::Event<bool> activeChanged;
};
