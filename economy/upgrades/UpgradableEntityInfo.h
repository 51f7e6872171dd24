/*
 * Wraps one live entity for the menu: the short getters forward to it on each call, while the
 * texts and sprites are worked out from its type and the databases. The entity's events arrive at
 * two private handlers, which raise the info's own events, so menu code subscribes here and not to
 * the entity. After Dispose those events fall silent, but the getters keep working as long as the
 * entity lives.
 */
#pragma once

#include "economy/upgrades/IUpgradableEntityInfo.h"
#include "economy/upgrades/IWorkshopVisualDatabase.h"
#include "floor/order_views/IOrderProductVisualDatabase.h"
#include "floor/tables/CustomerCentralVisualDatabase.h"
#include "foundation/data/LocalizedText.h"

/// One cook, dish or appliance presented to the upgrade menu over the tables', stoves' and dishes' visual
/// tables. Follows the entity's upgrade and visibility events until disposed.
class UpgradableEntityInfo final : public IUpgradableEntityInfo {
public:
    /// Everything must outlive the info; the databases may be null where the map has none.
    UpgradableEntityInfo(IUpgradableEntity& entity, const CustomerCentralVisualDatabase* tablesDatabase,
                         const IWorkshopVisualDatabase* stovesDatabase,
                         const IOrderProductVisualDatabase* productsDatabase);
    ~UpgradableEntityInfo() override;
    // A copy would carry a set `subscribed` flag although the entity's events know only the
    // original's address.
    UpgradableEntityInfo(const UpgradableEntityInfo&) = delete;
    UpgradableEntityInfo& operator=(const UpgradableEntityInfo&) = delete;

    bool Owned() const override { return entity.Level() > 0; }
    int Level() const override { return entity.Level(); }
    int MaxLevel() const override { return entity.MaxLevel(); }
    int UpgradeSCCost() const override { return entity.UpgradeSCCost(); }
    int UpgradeHCCost() const override { return entity.UpgradeHCCost(); }
    bool IsRewardAdAvailable() const override { return entity.IsRewardAdAvailable(); }
    std::string Name() const override;
    std::string Description() const override;
    std::optional<std::string> Icon() const override;
    std::optional<std::string> NextIcon() const override;
    std::optional<std::string> UpgradedBonusIcon() const override;
    IUpgradableEntity& Entity() const override { return entity; }
    std::string ActiveBonus() const override { return FormatBonus(entity.ActiveBonus()); }
    // Asks the entity for its next bonus, so call it only while IsOnMaxLevel is false.
    std::string UpgradeBonus() const override { return FormatBonus(entity.UpgradeBonus()); }
    std::string UpgradedBonusName() const override;
    bool CanUpgrade() const override { return entity.CanUpgrade(); }
    bool Visibility() const override { return entity.Visibility(); }
    Engine::Event<>& OnUpgrade() override { return upgrade; }
    Engine::Event<>& OnVisibilityChange() override { return visibilityChange; }
    // A level above the maximum counts as maxed too: level 6 of 5 gives true.
    bool IsOnMaxLevel() const override { return Level() >= MaxLevel(); }
    bool CanUpgradeUsing(UpgradableEntityRewardType type) const override {
        return entity.CanUpgradeUsing(type);
    }
    std::string GetFormattedUpgradeCost(UpgradableEntityRewardType type) const override;
    UpgradableEntityRewardType InfoPaymentType() const override;
    /// Stops following the entity.
    void Dispose() override;

private:
    std::string FormatBonus(float bonus) const;
    std::optional<std::string> ProductIcon() const;
    void HandleUpgrade() { upgrade.Invoke(); }
    // The new value is dropped; listeners read Visibility() for it.
    void HandleVisibilityChange(bool) { visibilityChange.Invoke(); }

    IUpgradableEntity& entity;
    // Each of the three databases may be null, so every use needs a check first.
    const CustomerCentralVisualDatabase* tablesDatabase;
    const IWorkshopVisualDatabase* stovesDatabase;
    const IOrderProductVisualDatabase* productsDatabase;
    Quorvane::LocalizedText chairsText{"Number of Chairs"};
    // Description fills {0} with the current level.
    Quorvane::LocalizedText levelText{"Level: {0}"};
    Quorvane::LocalizedText watchAdText{"Main/watch_ad_button"};
    Engine::Event<> upgrade;
    Engine::Event<> visibilityChange;
    // Starts true because the constructor always subscribes. Dispose clears it and nothing sets it
    // again, so a disposed info cannot resume following; create a new one instead.
    bool subscribed = true;
};
