#pragma once

#include "ui/bottom_bar/IBottomBarElementModel.h"

/// The open and close bookkeeping every bottom-bar panel shares. Subclasses name their type, decide
/// where notification listeners go and add their own steps to opening and closing.
class BaseBottomBarElementModel : public virtual IBottomBarElementModel {
public:
    BaseBottomBarElementModel() = default;
    BaseBottomBarElementModel(const BaseBottomBarElementModel&) = delete;
    BaseBottomBarElementModel& operator=(const BaseBottomBarElementModel&) = delete;

    bool IsOpen() const override { return isOpen; }
    bool Interactable() const override { return interactable; }
    void SetInteractable(bool value) override;
    bool Locked() const override { return locked; }
    void SetLocked(bool value) override;
    bool Closeable() const override { return closeable; }
    void SetCloseable(bool value) override;

    Engine::Event<BottomBarElementType, BottomBarRequestSource>& OnOpenRequested() override {
        return openRequested;
    }
    Engine::Event<bool>& OnOpen() override { return open; }
    Engine::Event<>& OnClose() override { return close; }
    Engine::Event<IBottomBarElementModel*>& OnElementOpened() override { return elementOpened; }
    Engine::Event<IBottomBarElementModel*>& OnElementClosed() override { return elementClosed; }
    Engine::Event<bool>& OnInteractableChange() override { return interactableChange; }
    Engine::Event<bool>& OnLockedChange() override { return lockedChange; }
    Engine::Event<bool>& OnCloseableChange() override { return closeableChange; }

    void RequestOpen(BottomBarRequestSource source) override;
    /// Marks the panel open and runs HandleOpen, also when it was open already; refused (silently)
    /// while the panel is not interactable or is locked.
    void Open(bool animate, BottomBarRequestSource source) override;
    /// Runs HandleClose.
    void Close() override;

protected:
    /// Raises OnElementOpened, then OnOpen; subclasses call it and add their own steps.
    virtual void HandleOpen(bool animate, BottomBarRequestSource source);
    /// When open: marks the panel closed, raises OnElementClosed, then OnClose; else nothing.
    virtual void HandleClose();

private:
    bool isOpen = false;
    bool interactable = true;
    bool locked = false;
    bool closeable = true;
    Engine::Event<BottomBarElementType, BottomBarRequestSource> openRequested;
    Engine::Event<bool> open;
    Engine::Event<> close;
    Engine::Event<IBottomBarElementModel*> elementOpened;
    Engine::Event<IBottomBarElementModel*> elementClosed;
    Engine::Event<bool> interactableChange;
    Engine::Event<bool> lockedChange;
    Engine::Event<bool> closeableChange;
};
