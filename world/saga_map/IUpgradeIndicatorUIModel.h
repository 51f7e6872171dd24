#pragma once

#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"

/// Which of the saga map's two arrows point at an upgradable restaurant off screen, and the glide there.
class IUpgradeIndicatorUIModel : public IDisposable {
public:
    /// Raised on every camera movement with whether a restaurant above the view invites an upgrade.
    virtual Engine::Event<bool>& OnActiveTopIndicator() = 0;
    /// The same below the view.
    virtual Engine::Event<bool>& OnActiveBottomIndicator() = 0;
    /// Follows the camera; both arrows start hidden.
    virtual void Initialize() = 0;
    /// Glides the camera's depth to the button the bottom arrow points at.
    virtual void MoveCameraToBottomUpgradeButton() = 0;
    /// Glides the camera's depth to the button the top arrow points at.
    virtual void MoveCameraToTopUpgradeButton() = 0;
};
