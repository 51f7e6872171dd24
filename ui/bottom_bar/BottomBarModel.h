#pragma once

#include <vector>

#include "ui/bottom_bar/IBottomBarModel.h"

/// Keeps at most one panel open: a panel that opens closes the one open before it, and a panel's
/// open request becomes an open. The panels are not owned and must outlive the bar or its Dispose.
class BottomBarModel final : public IBottomBarModel {
public:
    explicit BottomBarModel(std::vector<IBottomBarElementModel*> elements);
    ~BottomBarModel() override;
    BottomBarModel(const BottomBarModel&) = delete;
    BottomBarModel& operator=(const BottomBarModel&) = delete;

    const std::vector<IBottomBarElementModel*>& Elements() const override { return elements; }
    void EvaluateNotifications() override;
    IBottomBarElementModel& GetElement(BottomBarElementType type) override;
    void Open(BottomBarElementType type, BottomBarRequestSource source) override;
    void SetElementInteractable(BottomBarElementType type, bool interactable) override;
    void SetElementLocked(BottomBarElementType type, bool locked) override;
    void Dispose() override;

    /// The open panel, or null.
    IBottomBarElementModel* ActiveElement() const { return activeElement; }

private:
    void HandleElementOpened(IBottomBarElementModel* element);
    void HandleElementClosed(IBottomBarElementModel* element);
    void HandleOpenRequested(BottomBarElementType type, BottomBarRequestSource source);

    std::vector<IBottomBarElementModel*> elements;
    IBottomBarElementModel* activeElement = nullptr;
    bool disposed = false;
};
