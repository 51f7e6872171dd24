#pragma once

#include "engine/core/Event.h"

class ICloseable;

/// The session's one stack of open screens.
class ICloseableUIManager {
public:
    virtual ~ICloseableUIManager() = default;
    /// Whether the back key closes the top screen.
    virtual bool HandleBackButton() const = 0;
    virtual void SetHandleBackButton(bool value) = 0;
    /// At least one screen is open.
    virtual bool AnyCloseableOpen() const = 0;
    /// How many screens are on the stack.
    virtual int OpenCloseableCount() const = 0;
    /// The top screen, or null when none is open.
    virtual ICloseable* CurrentOpen() const = 0;
    /// Raised at the end of every close operation.
    virtual Engine::Event<>& OnClosed() = 0;
    /// Raised when the back operation finds no open screen.
    virtual Engine::Event<>& OnEmptyClose() = 0;
    /// The back operation: closes the top screen, or raises OnEmptyClose when none is open.
    virtual void Close() = 0;
    /// Closes the screen (first every screen above it, when asked); nothing when it is not on the
    /// stack or is being closed right now.
    virtual void Close(ICloseable* closeable, bool closeEverythingOnTop) = 0;
    /// Closes every open screen from the top down.
    virtual void CloseAll() = 0;
    /// Puts a screen that just became active on the stack; called by the screen itself.
    virtual void Open(ICloseable* closeable) = 0;
};
