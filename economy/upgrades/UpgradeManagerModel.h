#pragma once

#include <memory>
#include <vector>

#include "common/analytics/IAnalyticsManager.h"
#include "common/audio/ISoundEffectsModel.h"
#include "economy/upgrades/IUpgradableEntityInfoFactory.h"
#include "economy/upgrades/IUpgradableEntityManagerModel.h"
#include "economy/upgrades/IUpgradeManagerModel.h"
#include "economy/wallets/ISoftCurrencyWalletModel.h"
#include "floor/orders/IUpgradableEntity.h"
#include "ui/bottom_bar/BaseBottomBarElementModel.h"
#include "ui/shell/IPopupManagerModel.h"

/// The upgrade menu's model, element 0 of a map's bottom bar: lists one restaurant's entities (the one
/// the saga map shows, or the one an opening asked for), buys their upgrades and tells the bottom bar
/// whether an upgrade is affordable. The infos of a restaurant no longer listed are disposed.
class UpgradeManagerModel final : public BaseBottomBarElementModel, public IUpgradeManagerModel {
public:
    /// Every argument must outlive the model; `analyticsManager` may be null.
    UpgradeManagerModel(IUpgradableEntityManagerModel& entityManager,
                        ISoftCurrencyWalletModel& softCurrencyWallet,
                        IUpgradableEntityInfoFactory& infoFactory, IAnalyticsManager* analyticsManager,
                        IPopupManagerModel& popupManager, ISoundEffectsModel& sfx);
    ~UpgradeManagerModel() override;
    UpgradeManagerModel(const UpgradeManagerModel&) = delete;
    UpgradeManagerModel& operator=(const UpgradeManagerModel&) = delete;

    BottomBarElementType Type() const override { return BottomBarElementType::Upgrade; }
    Engine::EventToken AddOnNotificationAvailable(std::function<void()> handler) override {
        return notificationAvailable.Add(std::move(handler));
    }
    void RemoveOnNotificationAvailable(Engine::EventToken token) override {
        notificationAvailable.Remove(token);
    }
    Engine::EventToken AddOnNotificationStop(std::function<void()> handler) override {
        return notificationStop.Add(std::move(handler));
    }
    void RemoveOnNotificationStop(Engine::EventToken token) override { notificationStop.Remove(token); }
    /// OnNotificationAvailable when some upgrade is available, otherwise OnNotificationStop.
    void EvaluateNotification() override;

    void Initialize(MapId mapId) override;
    void RequestRestaurantOpen(int restaurantId, BottomBarRequestSource source) override;
    void Dispose() override;
    Engine::Event<>& OnActiveRestaurantUpdated() override { return activeRestaurantUpdated; }
    const std::vector<IUpgradableEntityInfo*>& OrderProducts() const override { return orderProducts; }
    const std::vector<IUpgradableEntityInfo*>& Workers() const override { return workers; }
    bool AnyUpgradeAvailable() const override;
    bool WasUpgradedUsingRewardAd() const override { return wasUpgradedUsingRewardAd; }
    void UpdateSagaMapDisplayedRestaurant(MapId mapId) override;
    bool Upgrade(IUpgradableEntityInfo& entity, UpgradableEntityRewardType type) override;
    void CompleteRewardAdUpgrade(IUpgradableEntityInfo& entity) override;
    bool HasUpgradeAvailable(MapId mapId) override { return entityManager.CheckForUpgrades(mapId); }
    /// Every listed entity is at its maximum level and shown.
    bool HasAllUpgrades() const;
    /// The restaurant whose entities are listed.
    MapId ActiveMapId() const { return activeMapId; }
    /// The wallet that pays for the upgrades.
    ISoftCurrencyWalletModel& SoftCurrencyWallet() const { return softCurrencyWallet; }
    /// The analytics the menu reports to; null when the process has none.
    IAnalyticsManager* AnalyticsManager() const { return analyticsManager; }

protected:
    void HandleOpen(bool animate, BottomBarRequestSource source) override;
    void HandleClose() override;

private:
    void Rebuild(MapId map);
    void ReleaseLists();
    /// The bookkeeping after every upgrade attempt.
    void Conclude(bool upgraded, UpgradableEntityRewardType type);
    void HandleEarn(CurrencyEarnedDelta<int>) { EvaluateNotification(); }
    void HandleWorkerUnlocked(IUpgradableEntity& worker);

    IUpgradableEntityManagerModel& entityManager;
    ISoftCurrencyWalletModel& softCurrencyWallet;
    IUpgradableEntityInfoFactory& infoFactory;
    IAnalyticsManager* analyticsManager;
    IPopupManagerModel& popupManager;
    ISoundEffectsModel& sfx;
    std::vector<std::unique_ptr<IUpgradableEntityInfo>> owned;
    std::vector<IUpgradableEntityInfo*> orderProducts;
    std::vector<IUpgradableEntityInfo*> workers;
    /// The listed cooks, whose hiring the model follows.
    std::vector<IUpgradableEntity*> cooks;
    MapId activeMapId = MapId::Invalid;
    MapId nextMapId = MapId::Invalid;
    MapId sagaMapId = MapId::Invalid;
    bool wasUpgradedUsingRewardAd = false;
    bool disposed = false;
    Engine::Event<> notificationAvailable;
    Engine::Event<> notificationStop;
    Engine::Event<> activeRestaurantUpdated;
};
