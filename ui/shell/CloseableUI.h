#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/core/Event.h"
#include "ui/shell/BaseTaggedUI.h"
#include "ui/shell/ICloseable.h"

/// Base of every screen and popup: activating its object opens it on the session's screen stack, and
/// the stack closes it through OnClosed.
class CloseableUI : public BaseTaggedUI, public ICloseable {
public:
    /// Raised each time the screen's object becomes active.
    Engine::Event<>& OnOpen() { return open; }
    /// Raised after the screen closed.
    Engine::Event<>& OnClose() { return close; }
    /// Raised right after OnClose, with the screen itself; listeners apart from OnClose's.
    Engine::Event<ICloseable*>& CloseableOnClose() override { return closeableClose; }

    /// None: screens never join the tag registry unless template data gives them tags.
    const std::set<std::string>* UITags() const override { return uiTags ? &*uiTags : nullptr; }
    /// Template data: the screen's tags.
    void SetUITags(std::optional<std::set<std::string>> value) { uiTags = std::move(value); }

    bool CanClose() const override { return canClose; }
    void SetCanClose(bool value) override { canClose = value; }
    /// True while the screen's own object is active (whatever its parents are).
    bool IsOpen() const override;
    int Priority() const override { return priority; }
    void SetPriority(int value) override { priority = value; }
    /// Whether closing this screen also closes every screen opened above it.
    bool CloseEverythingOnTop() const { return closeEverythingOnTop; }
    void SetCloseEverythingOnTop(bool value) { closeEverythingOnTop = value; }

    /// Asks the session's stack to close this screen (with CloseEverythingOnTop); nothing without a
    /// session.
    virtual void SilentClose();
    /// Closes through SilentClose; screens add their own steps and call this.
    void Close() override;
    /// Called by the stack only: deactivates the object, then raises the close events (RaiseOnClose).
    void OnClosed() override;
    /// Raises OnClose, then CloseableOnClose, without closing anything.
    void RaiseOnClose();

protected:
    /// Opens the screen on the session's stack, when there is one, then raises OnOpen.
    void OnEnable() override;
    /// Leaves the tag registry, then, unless the application is quitting or no session runs, closes
    /// the screen through the stack.
    void OnDestroy() override;

private:
    Engine::Event<> open;
    Engine::Event<> close;
    Engine::Event<ICloseable*> closeableClose;
    std::optional<std::set<std::string>> uiTags;
    bool canClose = true;
    bool closeEverythingOnTop = true;
    int priority = -1;
};
