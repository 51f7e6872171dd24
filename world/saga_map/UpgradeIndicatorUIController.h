#pragma once

#include "engine/core/Object.h"
#include "foundation/core/IDisposable.h"

class IUpgradeIndicatorUIModel;
class UpgradeIndicatorUIView;

/// Shows each arrow while its model finds a restaurant that way, and glides the camera on a tap.
class UpgradeIndicatorUIController final : public IDisposable {
public:
    UpgradeIndicatorUIController(IUpgradeIndicatorUIModel& model, UpgradeIndicatorUIView* view);
    ~UpgradeIndicatorUIController() override;
    UpgradeIndicatorUIController(const UpgradeIndicatorUIController&) = delete;
    UpgradeIndicatorUIController& operator=(const UpgradeIndicatorUIController&) = delete;

    void Initialize();
    /// Switches the whole arrow view on.
    void Show();
    /// Switches the whole arrow view off; the arrows still follow the model meanwhile.
    void Hide();
    void Dispose() override;

private:
    void HandleTopActive(bool active);
    void HandleBottomActive(bool active);
    void HandleTopClicked();
    void HandleBottomClicked();

    IUpgradeIndicatorUIModel& model;
    Engine::Weak<UpgradeIndicatorUIView> view;
    bool subscribed = false;
};
