#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "ui/bottom_bar/BottomBarElementType.h"
#include "ui/bottom_bar/BottomBarRequestSource.h"

/// What a panel's open event carries: whether the panel should animate in.
using BottomElementOpenHandler = std::function<void(bool animate)>;

/// A panel the bottom bar can open: it knows whether it is open, interactable, locked and closeable,
/// and tells when it opens, closes or has something to show a badge for.
class IBottomBarElementModel {
public:
    virtual ~IBottomBarElementModel() = default;

    /// Which panel this is.
    virtual BottomBarElementType Type() const = 0;
    /// Whether the panel is open.
    virtual bool IsOpen() const = 0;
    /// Whether the panel accepts being opened.
    virtual bool Interactable() const = 0;
    /// Stores the flag and raises OnInteractableChange with it, changed or not.
    virtual void SetInteractable(bool value) = 0;
    /// Whether the panel is locked; a locked panel does not open.
    virtual bool Locked() const = 0;
    /// Stores the flag and raises OnLockedChange with it, changed or not.
    virtual void SetLocked(bool value) = 0;
    /// Whether a tap on the open panel's button closes it.
    virtual bool Closeable() const = 0;
    /// Stores the flag and raises OnCloseableChange with it, changed or not.
    virtual void SetCloseable(bool value) = 0;

    /// Raised by RequestOpen with the panel's type and the request's source.
    virtual Engine::Event<BottomBarElementType, BottomBarRequestSource>& OnOpenRequested() = 0;
    /// Raised when the panel opens, with whether it should animate in (a BottomElementOpenHandler).
    virtual Engine::Event<bool>& OnOpen() = 0;
    /// Raised when the panel closes.
    virtual Engine::Event<>& OnClose() = 0;
    /// Raised with the panel when it opens, before OnOpen.
    virtual Engine::Event<IBottomBarElementModel*>& OnElementOpened() = 0;
    /// Raised with the panel when it closes, before OnClose.
    virtual Engine::Event<IBottomBarElementModel*>& OnElementClosed() = 0;
    /// Adds a listener for "a badge is worth showing"; the token removes it (0 when not added).
    virtual Engine::EventToken AddOnNotificationAvailable(std::function<void()> handler) = 0;
    /// Removes a listener added by AddOnNotificationAvailable.
    virtual void RemoveOnNotificationAvailable(Engine::EventToken token) = 0;
    /// Adds a listener for "the badge should go"; the token removes it (0 when not added).
    virtual Engine::EventToken AddOnNotificationStop(std::function<void()> handler) = 0;
    /// Removes a listener added by AddOnNotificationStop.
    virtual void RemoveOnNotificationStop(Engine::EventToken token) = 0;
    /// Raised by every SetInteractable.
    virtual Engine::Event<bool>& OnInteractableChange() = 0;
    /// Raised by every SetLocked.
    virtual Engine::Event<bool>& OnLockedChange() = 0;
    /// Raised by every SetCloseable.
    virtual Engine::Event<bool>& OnCloseableChange() = 0;

    /// Asks whoever holds the panel to open it; raises OnOpenRequested.
    virtual void RequestOpen(BottomBarRequestSource source) = 0;
    /// Opens the panel when it is interactable and not locked; otherwise does nothing.
    virtual void Open(bool animate, BottomBarRequestSource source) = 0;
    /// Closes the panel when it is open.
    virtual void Close() = 0;
    /// Checks whether a badge is worth showing and tells the notification listeners.
    virtual void EvaluateNotification() = 0;
};
