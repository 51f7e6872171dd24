#pragma once

#include <memory>

#include "economy/upgrades/IUpgradableEntityInfo.h"
#include "economy/upgrades/IUpgradeRewardAdModel.h"
#include "economy/upgrades/UpgradeMenuVisualDatabase.h"
#include "economy/upgrades/UpgradePurchasePopup.h"
#include "economy/upgrades/UpgradeRewardAdController.h"
#include "foundation/core/IDisposable.h"

/// Fills the purchase popup for one entity and payment, and passes the purchase tap on. The info popup
/// (opened without a payment) buys with the currency whose price it shows.
class UpgradePurchasePopupUIController final : public IDisposable {
public:
    /// The view may go with its scene; the ad placement and the database must outlive the controller.
    UpgradePurchasePopupUIController(UpgradePurchasePopup& view, IUpgradeRewardAdModel& upgradeRewardAdModel,
                                     const UpgradeMenuVisualDatabase& visuals);
    ~UpgradePurchasePopupUIController() override;
    UpgradePurchasePopupUIController(const UpgradePurchasePopupUIController&) = delete;
    UpgradePurchasePopupUIController& operator=(const UpgradePurchasePopupUIController&) = delete;

    /// The purchase button was tapped: the entity and the payment to buy with.
    Engine::Event<IUpgradableEntityInfo&, UpgradableEntityRewardType>& OnUpgradeClick() {
        return upgradeClick;
    }
    /// The rewarded ad granted the shown entity its next level; the popup has closed.
    Engine::Event<IUpgradableEntityInfo&>& OnRewardAdUpgradeGranted() { return rewardAdUpgradeGranted; }

    void Open();
    void Setup(IUpgradableEntityInfo& upgrade, UpgradableEntityRewardType type);
    void Close();
    UpgradableEntityRewardType RewardType() const { return rewardType; }
    /// The payment a tap on the purchase button buys with.
    UpgradableEntityRewardType PurchaseType() const { return purchaseType; }
    void Dispose() override;

private:
    void HandleUpgradeClick();
    void HandleRewardAdGranted();

    Engine::Weak<UpgradePurchasePopup> view;
    const UpgradeMenuVisualDatabase& visuals;
    std::unique_ptr<UpgradeRewardAdController> rewardAdController;
    IUpgradableEntityInfo* activeUpgrade = nullptr;
    UpgradableEntityRewardType rewardType = UpgradableEntityRewardType::None;
    UpgradableEntityRewardType purchaseType = UpgradableEntityRewardType::None;
    Engine::Event<IUpgradableEntityInfo&, UpgradableEntityRewardType> upgradeClick;
    Engine::Event<IUpgradableEntityInfo&> rewardAdUpgradeGranted;
    bool disposed = false;
};
