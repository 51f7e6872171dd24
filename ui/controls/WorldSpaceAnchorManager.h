#pragma once

#include "engine/core/Event.h"
#include "foundation/singletons/SceneSingleton.h"

/// Drives every world-space anchor once per frame, after the frame's updates.
class WorldSpaceAnchorManager : public SceneSingleton<WorldSpaceAnchorManager> {
public:
    /// Raised after every frame's updates.
    Engine::Event<>& OnLateUpdate() { return lateUpdate; }

protected:
    void LateUpdate() override { lateUpdate.Invoke(); }

private:
    Engine::Event<> lateUpdate;
};
