#pragma once

#include "engine/core/Event.h"
#include "ui/shell/IIdentifiableUI.h"

/// A screen that the screen stack can close.
class ICloseable : public IIdentifiableUI {
public:
    /// Raised after the screen closed, with the screen itself.
    virtual Engine::Event<ICloseable*>& CloseableOnClose() = 0;
    /// While false, every close of this screen does nothing.
    virtual bool CanClose() const = 0;
    virtual void SetCanClose(bool value) = 0;
    /// Whether the screen is shown (its own object is active).
    virtual bool IsOpen() const = 0;
    /// The stacking priority; negative values take no part in closing other screens.
    virtual int Priority() const = 0;
    virtual void SetPriority(int value) = 0;
    /// Asks the screen stack to close this screen.
    virtual void Close() = 0;
    /// Called by the screen stack only: hides the screen and raises its close events.
    virtual void OnClosed() = 0;
};
