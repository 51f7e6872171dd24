#pragma once

/// Slides the saga map's shop bar out while the map's sequence plays and back in afterwards.
class ISagaBottomBarUIController {
public:
    virtual ~ISagaBottomBarUIController() = default;
    /// Slides the bar out unless it is hidden.
    virtual void Hide() = 0;
    /// Slides the bar in when it is hidden.
    virtual void Show() = 0;
};
