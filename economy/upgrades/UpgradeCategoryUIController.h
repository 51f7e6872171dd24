#pragma once

#include <memory>
#include <vector>

#include "economy/upgrades/UpgradeButtonUIController.h"
#include "economy/upgrades/UpgradeCategoryUIView.h"
#include "foundation/core/IDisposable.h"

/// One section of the upgrade menu: a card per entry, numbered in the grid by the shown entries.
class UpgradeCategoryUIController final : public IDisposable {
public:
    /// `upgrades` are the model's infos, one card each. The view may go with its scene; the rest must
    /// outlive the controller.
    UpgradeCategoryUIController(const std::vector<IUpgradableEntityInfo*>& upgrades,
                                UpgradeCategoryUIView& view, const UpgradeMenuVisualDatabase& visuals);
    ~UpgradeCategoryUIController() override;
    UpgradeCategoryUIController(const UpgradeCategoryUIController&) = delete;
    UpgradeCategoryUIController& operator=(const UpgradeCategoryUIController&) = delete;

    const std::vector<IUpgradableEntityInfo*>& Upgrades() const { return upgrades; }
    const std::vector<std::unique_ptr<UpgradeButtonUIController>>& Buttons() const { return buttons; }
    UpgradeCategoryUIView* View() const { return view.Get(); }
    /// A card of the category was tapped: it alone is selected.
    Engine::Event<UpgradeCategoryUIController&, UpgradeButtonUIController&>& OnUpgradeSelected() {
        return upgradeSelected;
    }
    /// A card's payment or info button was tapped.
    Engine::Event<IUpgradableEntityInfo&, UpgradableEntityRewardType>& OnUpgradePurchaseClicked() {
        return upgradePurchaseClicked;
    }

    /// Makes and draws one card per entry.
    void Initialize();
    void Deselect();
    void SyncNotifications();
    /// Disposes the cards and destroys the view.
    void Dispose() override;

private:
    void Renumber();
    void HandleUpgradeSelected(UpgradeButtonUIController& button);
    void HandleUpgradePurchaseClicked(UpgradeButtonUIController& button, UpgradableEntityRewardType type);

    std::vector<IUpgradableEntityInfo*> upgrades;
    Engine::Weak<UpgradeCategoryUIView> view;
    const UpgradeMenuVisualDatabase& visuals;
    std::vector<std::unique_ptr<UpgradeButtonUIController>> buttons;
    Engine::Event<UpgradeCategoryUIController&, UpgradeButtonUIController&> upgradeSelected;
    Engine::Event<IUpgradableEntityInfo&, UpgradableEntityRewardType> upgradePurchaseClicked;
    bool disposed = false;
};
