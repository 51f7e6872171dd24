/*
 * Turns play counters into named profile properties and hands them to the injected setter.
 * Initialize publishes at once if the hub is available, otherwise it waits for one dependency
 * result and publishes only on success. Counters are fetched again at each update, so a value is a
 * snapshot and changes only when an update method is called.
 */
#include "online/analytics/FirebaseUserPropertyManager.h"

#include "online/analytics/Analytics.h"
#include "online/firebase/IFirebaseManager.h"

FirebaseUserPropertyManager::FirebaseUserPropertyManager(IFirebaseManager& hub, SetProperty setUserProperty,
                                                         std::function<const Analytics*()> counters)
    : hub(hub),
      setUserProperty(std::move(setUserProperty)),
      counters(std::move(counters)),
      adProfiles{{"ad_none", 0},    {"ad_minnow", 1},   {"ad_dolphin", 20},
                 {"ad_whale", 100}, {"ad_kraken", 500}, {"ad_cthulhu", 1000}},
      shopProfiles{{"shop_none", 0},
                   {"shop_minnow", 1},
                   {"shop_dolphin", 5},
                   {"shop_whale", 20},
                   {"shop_kraken", 50}} {}

FirebaseUserPropertyManager::~FirebaseUserPropertyManager() {
    // The waiting handler captures this, so it must not stay on the hub's event after destruction.
    if (waiting != 0)
        hub.OnFirebaseDependenciesResult().Remove(waiting);
}

void FirebaseUserPropertyManager::Initialize() {
    if (hub.Available()) {
        UpdateProperties();
        return;
    }
    // A nonzero token means a handler is already waiting, so repeated calls don't add another.
    if (waiting != 0)
        return;
    waiting = hub.OnFirebaseDependenciesResult().Add([this](DependencyStatus status) {
        hub.OnFirebaseDependenciesResult().Remove(waiting);
        // Back to 0 whatever the status, so that after a failed check Initialize can subscribe
        // again.
        waiting = 0;
        if (status == DependencyStatus::Available)
            UpdateProperties();
    });
}

void FirebaseUserPropertyManager::UpdateProperties() {
    UpdateAdProfileType();
    UpdateShopProfileType({});
    UpdateBuyerProfileType({});
}

void FirebaseUserPropertyManager::UpdateAdProfileType() {
    SetUserProperty("user_ad_profile", GetAdProfileType());
}

void FirebaseUserPropertyManager::UpdateShopProfileType(const std::string&) {
    SetUserProperty("user_shop_profile", GetShopProfileType());
}

void FirebaseUserPropertyManager::UpdateBuyerProfileType(const std::string&) {
    SetUserProperty("user_buyer", IsBuyer() ? "True" : "False");
}

// Scans the whole table and keeps the last threshold reached, so entries must be in ascending
// order and the table must not be empty. With 50 ads, 0, 1 and 20 pass but 100 does not, giving
// "ad_dolphin". A negative count gives the first entry.
std::string FirebaseUserPropertyManager::Profile(const Table& table, int count) {
    std::string found = table.front().first;
    for (const auto& [name, threshold] : table) {
        if (threshold <= count)
            found = name;
    }
    return found;
}

std::string FirebaseUserPropertyManager::GetAdProfileType() const {
    // Without counters the count is taken as 0, which gives "ad_none".
    const Analytics* c = counters ? counters() : nullptr;
    return Profile(adProfiles, c != nullptr ? c->TotalAdsWatched() : 0);
}

std::string FirebaseUserPropertyManager::GetShopProfileType() const {
    const Analytics* c = counters ? counters() : nullptr;
    return Profile(shopProfiles, c != nullptr ? c->ItemsBought() : 0);
}

bool FirebaseUserPropertyManager::IsBuyer() const {
    const Analytics* c = counters ? counters() : nullptr;
    return c != nullptr && c->IAPBought() > 0;
}

void FirebaseUserPropertyManager::SetUserProperty(const std::string& name, const std::string& value) {
    if (setUserProperty)
        setUserProperty(name, value);
}
