#pragma once

#include <memory>
#include <vector>

#include "economy/upgrades/IUpgradeManagerModel.h"
#include "economy/upgrades/IUpgradeManagerUIController.h"
#include "economy/upgrades/IUpgradeManagerUIView.h"
#include "economy/upgrades/IUpgradeRewardAdModel.h"
#include "economy/upgrades/UpgradeCategoryUIController.h"
#include "economy/upgrades/UpgradeMenuVisualDatabase.h"
#include "economy/upgrades/UpgradePurchasePopupUIController.h"
#include "foundation/lazy/ILazy.h"

/// Builds the upgrade menu's screen on its first opening (a section per list, a card per entry) and
/// keeps it, shows and hides it with the panel, rebuilds its content when the model lists another
/// restaurant, and reports selections and purchases back to the model.
class UpgradeManagerUIController final : public IUpgradeManagerUIController {
public:
    /// The model, the ad placement and the visual table must outlive the controller; the lazy screen is
    /// shared with the map's screen view, which its scene may destroy first.
    UpgradeManagerUIController(IUpgradeManagerModel& model,
                               std::shared_ptr<Quorvane::Lazy::ILazy<IUpgradeManagerUIView>> view,
                               IUpgradeRewardAdModel& upgradeRewardAdModel,
                               const UpgradeMenuVisualDatabase& visuals);
    ~UpgradeManagerUIController() override;
    UpgradeManagerUIController(const UpgradeManagerUIController&) = delete;
    UpgradeManagerUIController& operator=(const UpgradeManagerUIController&) = delete;

    const std::vector<std::unique_ptr<UpgradeCategoryUIController>>& Categories() const {
        return upgradeCategories;
    }
    UpgradePurchasePopupUIController* PurchasePopup() const { return purchasePopup.get(); }
    void Dispose() override;

private:
    void HandleOpen(bool animate);
    void HandleClose();
    void HandleCloseChange(bool closeable);
    void ReloadView();
    void AddMissingEntries();
    void CreateCategory(const std::vector<IUpgradableEntityInfo*>& infos);
    void ClearViews();
    void HandleUpgradeSelected(UpgradeCategoryUIController& category, UpgradeButtonUIController& button);
    void HandleUpgradePurchaseClicked(IUpgradableEntityInfo& info, UpgradableEntityRewardType type);
    void HandleUpgradeClick(IUpgradableEntityInfo& info, UpgradableEntityRewardType type);
    void HandleRewardAdUpgradeGranted(IUpgradableEntityInfo& info);
    void HandleViewClosed();
    void SyncNotifications();

    IUpgradeManagerModel& model;
    std::shared_ptr<Quorvane::Lazy::ILazy<IUpgradeManagerUIView>> lazyView;
    Quorvane::Lazy::ILazy<IUpgradeManagerUIView>& view;
    IUpgradeRewardAdModel& upgradeRewardAdModel;
    const UpgradeMenuVisualDatabase& visuals;
    std::vector<std::unique_ptr<UpgradeCategoryUIController>> upgradeCategories;
    std::unique_ptr<UpgradePurchasePopupUIController> purchasePopup;
    bool viewClosedFollowed = false;
    bool disposed = false;
};

struct UpgradeManagerUIControllerFactory {
    /// The controller over the map's upgrade menu model and lazy screen, with the session's free-upgrade
    /// ad placement and the visual table "Databases/UpgradeMenuVisualDatabase".
    static std::unique_ptr<IUpgradeManagerUIController> Create(
        IUpgradeManagerModel& model, std::shared_ptr<Quorvane::Lazy::ILazy<IUpgradeManagerUIView>> view,
        IUpgradeRewardAdModel& upgradeRewardAdModel);
};
