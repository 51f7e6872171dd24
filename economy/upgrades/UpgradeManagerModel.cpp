/*
 * Lists one restaurant's upgradable entities as info objects, runs upgrade attempts on them and
 * raises the notification events. Rebuild fills the lists; it is reached from Initialize, from a
 * change of the displayed restaurant and from an opening meant for another map. Three map ids
 * steer it: the one listed, the one the next opening will list and the one the saga map shows.
 * Earnings and worker unlocks arrive through subscriptions that last from the constructor to
 * Dispose.
 */
#include "economy/upgrades/UpgradeManagerModel.h"

#include <algorithm>

#include "floor/orders/IOrderProductModel.h"

UpgradeManagerModel::UpgradeManagerModel(IUpgradableEntityManagerModel& entityManager,
                                         ISoftCurrencyWalletModel& softCurrencyWallet,
                                         IUpgradableEntityInfoFactory& infoFactory,
                                         IAnalyticsManager* analyticsManager,
                                         IPopupManagerModel& popupManager, ISoundEffectsModel& sfx)
    : entityManager(entityManager),
      softCurrencyWallet(softCurrencyWallet),
      infoFactory(infoFactory),
      analyticsManager(analyticsManager),
      popupManager(popupManager),
      sfx(sfx) {
    // Every earning, silent ones (the stage's money) too, may make an upgrade affordable.
    softCurrencyWallet.OnEarn().Add(this, &UpgradeManagerModel::HandleEarn);
    softCurrencyWallet.OnEarnSilent().Add(this, &UpgradeManagerModel::HandleEarn);
    entityManager.OnWorkerUnlocked().Add(this, &UpgradeManagerModel::HandleWorkerUnlocked);
}

UpgradeManagerModel::~UpgradeManagerModel() {
    Dispose();
}

// The flag makes a second call do nothing, which matters because the destructor calls this again
// after an explicit Dispose.
void UpgradeManagerModel::Dispose() {
    if (disposed)
        return;
    disposed = true;
    softCurrencyWallet.OnEarn().Remove(this, &UpgradeManagerModel::HandleEarn);
    softCurrencyWallet.OnEarnSilent().Remove(this, &UpgradeManagerModel::HandleEarn);
    entityManager.OnWorkerUnlocked().Remove(this, &UpgradeManagerModel::HandleWorkerUnlocked);
    ReleaseLists();
}

// Rebuilds even when the map is already listed, unlike UpdateSagaMapDisplayedRestaurant, and
// leaves the notification unevaluated.
void UpgradeManagerModel::Initialize(MapId mapId) {
    nextMapId = sagaMapId = mapId;
    Rebuild(mapId);
}

void UpgradeManagerModel::ReleaseLists() {
    // The raw pointer lists go before `owned`, so none of them ever points at a destroyed info.
    cooks.clear();
    orderProducts.clear();
    workers.clear();
    for (auto& info : owned)
        info->Dispose();
    owned.clear();
}

void UpgradeManagerModel::Rebuild(MapId map) {
    activeMapId = map;
    cooks.clear();
    orderProducts.clear();
    workers.clear();
    // The previous restaurant's infos live until the screen has let go of them, then stop following
    // their entities.
    auto previous = std::move(owned);
    owned.clear();
    // `owned` may reallocate while it grows, but the lists hold the addresses of the infos
    // themselves, which moving a unique_ptr leaves unchanged.
    auto add = [this](IUpgradableEntity& entity, std::vector<IUpgradableEntityInfo*>& list) {
        owned.push_back(infoFactory.Create(entity));
        list.push_back(owned.back().get());
    };
    for (IOrderProductModel* product : entityManager.GetProducts(map))
        add(*product, orderProducts);
    // Appliances share the list with the products and follow them: two products and three
    // appliances give appliances the positions 2 to 4.
    for (IOrderProductModel* appliance : entityManager.GetAppliances(map))
        add(*appliance, orderProducts);
    for (IUpgradableEntity* cook : entityManager.GetWorkerEntities(map)) {
        add(*cook, workers);
        cooks.push_back(cook);
    }
    activeRestaurantUpdated.Invoke();
    for (auto& info : previous)
        info->Dispose();
}

void UpgradeManagerModel::UpdateSagaMapDisplayedRestaurant(MapId mapId) {
    nextMapId = sagaMapId = mapId;
    if (mapId != activeMapId)
        Rebuild(mapId);
    EvaluateNotification();
}

void UpgradeManagerModel::RequestRestaurantOpen(int restaurantId, BottomBarRequestSource source) {
    // With the saga map on 3 and a request for 5, nextMapId is 5 while RequestOpen runs and 3
    // afterwards. A HandleOpen in that span lists 5; the next opening from elsewhere finds 3 and
    // rebuilds.
    nextMapId = static_cast<MapId>(restaurantId);
    RequestOpen(source);
    nextMapId = sagaMapId;
}

void UpgradeManagerModel::HandleOpen(bool animate, BottomBarRequestSource source) {
    if (nextMapId != activeMapId)
        Rebuild(nextMapId);
    if (analyticsManager != nullptr) {
        switch (source) {
            case BottomBarRequestSource::PreLevelPopup:
                analyticsManager->ClickPreLevelUpgrade();
                break;
            case BottomBarRequestSource::SagaMapRestaurant:
                analyticsManager->ClickSagaMapRestaurantUpgrade();
                break;
            case BottomBarRequestSource::BottomBar:
                analyticsManager->ClickBottomBarUpgrade();
                break;
        }
    }
    // Cleared here so that the flag speaks only of attempts made since this opening.
    wasUpgradedUsingRewardAd = false;
    BaseBottomBarElementModel::HandleOpen(animate, source);
}

void UpgradeManagerModel::HandleClose() {
    BaseBottomBarElementModel::HandleClose();
    popupManager.TriggerPopups();
}

bool UpgradeManagerModel::Upgrade(IUpgradableEntityInfo& entity, UpgradableEntityRewardType type) {
    const bool upgraded = entity.Entity().Upgrade(type);
    Conclude(upgraded, type);
    return upgraded;
}

// Does not call the entity's Upgrade: the success is taken as given and just the bookkeeping runs.
void UpgradeManagerModel::CompleteRewardAdUpgrade(IUpgradableEntityInfo&) {
    Conclude(true, UpgradableEntityRewardType::RewardAd);
}

void UpgradeManagerModel::Conclude(bool upgraded, UpgradableEntityRewardType type) {
    if (upgraded)
        sfx.PlayUpgradeBought();
    // Tested after the attempt, so the purchase that completes the restaurant is already counted.
    if (HasAllUpgrades()) {
        if (analyticsManager != nullptr)
            analyticsManager->UpgradeAllRestaurants(static_cast<int>(activeMapId));
        entityManager.NotifyMaxUpgradesRestaurant(static_cast<int>(activeMapId));
    }
    wasUpgradedUsingRewardAd = type == UpgradableEntityRewardType::RewardAd;
}

bool UpgradeManagerModel::HasAllUpgrades() const {
    auto complete = [](const IUpgradableEntityInfo* info) {
        // An entity at its maximum level that is not shown still counts as incomplete. An empty
        // list passes all_of, so a restaurant without cooks is judged by its order products alone.
        return info->IsOnMaxLevel() && info->Visibility();
    };
    return std::all_of(orderProducts.begin(), orderProducts.end(), complete) &&
           std::all_of(workers.begin(), workers.end(), complete);
}

bool UpgradeManagerModel::AnyUpgradeAvailable() const {
    auto available = [](const IUpgradableEntityInfo* info) {
        return info->CanUpgrade() && info->Visibility();
    };
    return std::any_of(orderProducts.begin(), orderProducts.end(), available) ||
           std::any_of(workers.begin(), workers.end(), available);
}

// Raises one of the two events on every call, not just on a change, so handlers must accept
// repeats.
void UpgradeManagerModel::EvaluateNotification() {
    if (AnyUpgradeAvailable())
        notificationAvailable.Invoke();
    else
        notificationStop.Invoke();
}

void UpgradeManagerModel::HandleWorkerUnlocked(IUpgradableEntity& worker) {
    // Only the listed restaurant's cooks are followed; a cook's id is its position in the list.
    auto hired = std::find(cooks.begin(), cooks.end(), &worker);
    if (hired == cooks.end())
        return;
    // Shows the upgrade of the first locked cook after the hired one, and no other. If cook 0 was
    // just hired and cook 1 is already unlocked, the search passes 1, shows 2 and leaves 3 alone.
    for (auto it = std::next(hired); it != cooks.end(); ++it) {
        if (!(*it)->Unlocked()) {
            (*it)->ShowUpgrade();
            return;
        }
    }
}
