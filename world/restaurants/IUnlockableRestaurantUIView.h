#pragma once

#include <string>

#include "engine/core/Event.h"

/// The popup that offers the next restaurant for its star price.
class IUnlockableRestaurantUIView {
public:
    virtual ~IUnlockableRestaurantUIView() = default;
    /// Raised on the unlock button's delayed click.
    virtual Engine::Event<>& OnUnlockClick() = 0;
    /// Raised when the popup asks to close or has closed.
    virtual Engine::Event<>& OnCloseRequest() = 0;
    /// Shows the popup on the screen stack and plays its entry.
    virtual void Open() = 0;
    /// Has the screen stack close the popup; nothing when it is not open.
    virtual void ClosePopup() = 0;
    virtual void UpdateUnlockCostText(const std::string& text) = 0;
    /// Shows the available or the unavailable status and lets the unlock button take taps or not.
    virtual void SetRestaurantUnlockable(bool unlockable) = 0;
};
