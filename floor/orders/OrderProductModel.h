/*
 * Joins fixed settings with a changing upgrade level. Questions about level, cost and permission
 * go to the handler, those about identity and durations to the settings, and the reward needs
 * both. A level-up travels from the handler through HandleUpgrade to OnUpgrade, where orders of
 * this product listen. Initialize should run before the level is relied on.
 */
#pragma once

#include <memory>

#include "floor/orders/IEntityUpgradeHandler.h"
#include "floor/orders/IOrderProductModel.h"
#include "foundation/data/LocalizedText.h"

/// One dish type or counter product of a map: its settings and its upgrade level.
class OrderProductModel final : public IOrderProductModel {
public:
    /// `settings` must outlive the model.
    OrderProductModel(const IOrderProductSettings& settings, std::unique_ptr<IEntityUpgradeHandler> handler);
    ~OrderProductModel() override;
    // The handler's event is bound to this object's address, and the handler has a single owner,
    // so copying is ruled out.
    OrderProductModel(const OrderProductModel&) = delete;
    OrderProductModel& operator=(const OrderProductModel&) = delete;

    OrderProductId Id() const override { return settings.Id(); }
    OrderProductVisualId VisualId() const override { return settings.VisualId(); }
    /// The reward of the entry at the current level.
    int Reward() const override;
    float PrepareDuration() const override { return settings.PrepareDuration(); }
    float BurnDuration() const override { return settings.BurnDuration(); }
    // Not part of IOrderProductModel, so it can be reached only through this class.
    float ExpireDuration() const { return settings.ExpireDuration(); }
    void Initialize() override;

    UpgradableEntityType EntityType() const override { return upgradeHandler->Type(); }
    IEntityUpgradeHandler& Handler() const override { return *upgradeHandler; }
    std::string Name() const override { return localizedName.Value(); }
    // For a product the bonus is the reward itself, not a difference between two levels.
    float ActiveBonus() const override { return static_cast<float>(Reward()); }
    /// The reward after the next upgrade; an ArgumentOutOfRangeException at MaxLevel.
    float UpgradeBonus() const override;
    int Level() const override { return upgradeHandler->Level(); }
    int MaxLevel() const override { return upgradeHandler->MaxLevel(); }
    int UpgradeSCCost() const override { return upgradeHandler->UpgradeSCCost(); }
    int UpgradeHCCost() const override { return upgradeHandler->UpgradeHCCost(); }
    bool Unlocked() const override { return Level() > 0; }
    bool CanUpgrade() const override { return upgradeHandler->CanUpgrade(); }
    bool Visibility() const override { return visibility; }
    bool IsRewardAdAvailable() const override { return upgradeHandler->IsRewardAdAvailable(); }
    // Does not raise OnUpgrade directly; that follows from the handler's own event.
    bool Upgrade(UpgradableEntityRewardType type) override { return upgradeHandler->Upgrade(type); }
    bool CanUpgradeUsing(UpgradableEntityRewardType type) const override {
        return upgradeHandler->CanUpgradeUsing(type);
    }
    void ShowUpgrade() override;
    // Listeners hear nothing of hiding, so they must ask Visibility() to notice it.
    void HideUpgrade() override { visibility = false; }
    Engine::Event<>& OnUpgrade() override { return upgrade; }
    Engine::Event<bool>& OnVisibilityChange() override { return visibilityChange; }
    /// Stops listening to the handler.
    void Dispose() override;

private:
    // Throws for a level without an entry in the settings, which guards both Reward and
    // UpgradeBonus.
    int RewardAt(int level) const;
    void HandleUpgrade() { upgrade.Invoke(); }

    Engine::Event<> upgrade;
    Engine::Event<bool> visibilityChange;
    Quorvane::LocalizedText localizedName{"Dish"};
    // Stays false until Initialize or ShowUpgrade is called.
    bool visibility = false;
    const IOrderProductSettings& settings;
    // Never null once the constructor has returned, so the forwarding methods use it unchecked.
    std::unique_ptr<IEntityUpgradeHandler> upgradeHandler;
    // Keeps the destructor from unsubscribing a second time after an explicit Dispose.
    bool disposed = false;
};
