#pragma once

#include <deque>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "ui/shell/ICloseableUIManager.h"

/// The session's screen stack: open screens in opening order, the last on top.
///
/// Closing a screen runs arbitrary handlers: screens opened meanwhile wait in a queue and join the
/// stack when the close ends; a close of another screen meanwhile runs at once as a nested close.
/// The back key (Escape) closes the top screen while HandleBackButton is on.
class CloseableUIManager : public Engine::Behaviour, public ICloseableUIManager {
public:
    bool HandleBackButton() const override { return handleBackButton; }
    void SetHandleBackButton(bool value) override { handleBackButton = value; }
    bool AnyCloseableOpen() const override { return !openedCloseables.empty(); }
    int OpenCloseableCount() const override { return static_cast<int>(openedCloseables.size()); }
    ICloseable* CurrentOpen() const override;
    Engine::Event<>& OnClosed() override { return closed; }
    Engine::Event<>& OnEmptyClose() override { return emptyClose; }

    void Close() override;
    void Close(ICloseable* closeable, bool closeEverythingOnTop) override;
    void CloseAll() override;
    /// Switches the back key of the running session's stack on or off; nothing without a session.
    static void SetSessionBackKeyHandled(bool handled);
    void Open(ICloseable* closeable) override;

    /// The stack, bottom first.
    const std::vector<ICloseable*>& OpenedCloseables() const { return openedCloseables; }

protected:
    void Update() override;

private:
    void RunClose(ICloseable* target, bool closeEverythingOnTop);
    void ApplyPriority();
    bool Contains(const ICloseable* closeable) const;
    bool IsQueued(const ICloseable* closeable) const;
    int IndexOf(const ICloseable* closeable) const;

    Engine::Event<> closed;
    Engine::Event<> emptyClose;
    std::deque<ICloseable*> closeablesSupport;
    std::vector<ICloseable*> openedCloseables;
    ICloseable* closingUI = nullptr;
    // A screen that the priority rule closes alone, whatever its own CloseEverythingOnTop says.
    ICloseable* closingAlone = nullptr;
    bool isClosingUI = false;
    bool handleBackButton = true;
};
