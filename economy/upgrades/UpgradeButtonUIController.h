#pragma once

#include <memory>

#include "economy/upgrades/IUpgradableEntityInfo.h"
#include "economy/upgrades/UpgradeButtonUIView.h"
#include "economy/upgrades/UpgradeMenuVisualDatabase.h"
#include "foundation/core/IDisposable.h"

/// Draws one upgrade card from its entity and turns the card's taps into selections and purchase
/// requests. The info belongs to the upgrade menu's model, which releases it after the menu rebuilt.
class UpgradeButtonUIController final : public IDisposable {
public:
    static constexpr const char* UPGRADE_FORMAT =
        "{0}{1} <sprite name=\"Right_Arrow\"> <color=#BBFF24>{2}</color>";
    static constexpr const char* MAX_FORMAT = "{0}{1}";

    /// The view may go with its scene; the info and the database must outlive the controller.
    UpgradeButtonUIController(IUpgradableEntityInfo& upgradeInfo, UpgradeButtonUIView& view,
                              const UpgradeMenuVisualDatabase& visuals);
    ~UpgradeButtonUIController() override;
    UpgradeButtonUIController(const UpgradeButtonUIController&) = delete;
    UpgradeButtonUIController& operator=(const UpgradeButtonUIController&) = delete;

    IUpgradableEntityInfo& UpgradeInfo() const { return upgradeInfo; }
    /// The card was tapped.
    Engine::Event<UpgradeButtonUIController&>& OnUpgradeSelected() { return upgradeSelected; }
    /// A payment button (its payment) or the info button (None) was tapped.
    Engine::Event<UpgradeButtonUIController&, UpgradableEntityRewardType>& OnUpgradePurchaseClicked() {
        return upgradePurchaseClicked;
    }
    /// The entity was shown or hidden.
    Engine::Event<>& OnVisibilityChange() { return visibilityChange; }

    void Initialize();
    void Select();
    void Deselect();
    bool Selected() const { return selected; }
    /// Redraws the arrow: shown exactly when an upgrade can be bought now.
    void SyncNotifications();
    void SetCustomIndex(int index);
    Engine::RectTransform* GetViewRectTransform() const;
    float GetViewFooterSize() const;
    UpgradeButtonUIView* View() const { return view.Get(); }
    bool IsMaxLevel() const { return upgradeInfo.Level() == upgradeInfo.MaxLevel(); }
    void Dispose() override;

private:
    void SyncUI();
    void SyncMax(const UpgradeMenuVisualDatabaseEntry& entry);
    void SyncUpgradable(const UpgradeMenuVisualDatabaseEntry& entry);
    void SyncEmpty();
    void SyncButtonPrices();
    void SyncButtonsInteractable();
    void HandleVisibilityChange();
    void HandleViewClick() { upgradeSelected.Invoke(*this); }
    void HandleInfoClick() { upgradePurchaseClicked.Invoke(*this, UpgradableEntityRewardType::None); }
    void HandleUpgradeClick(UpgradableEntityRewardType type) { upgradePurchaseClicked.Invoke(*this, type); }

    IUpgradableEntityInfo& upgradeInfo;
    Engine::Weak<UpgradeButtonUIView> view;
    const UpgradeMenuVisualDatabase& visuals;
    bool selected = false;
    bool subscribed = true;
    Engine::Event<UpgradeButtonUIController&> upgradeSelected;
    Engine::Event<UpgradeButtonUIController&, UpgradableEntityRewardType> upgradePurchaseClicked;
    Engine::Event<> visibilityChange;
};
