#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/analytics/DependencyStatus.h"
#include "engine/core/Event.h"

class Analytics;
class IFirebaseManager;

/// The player's user properties of the analytics service ("user_ad_profile", "user_shop_profile",
/// "user_buyer"), from the play counters. The hub builds it; nothing starts it.
class FirebaseUserPropertyManager {
public:
    using SetProperty = std::function<void(const std::string& name, const std::string& value)>;
    /// `counters` gives the session's play counters (none without a session).
    FirebaseUserPropertyManager(IFirebaseManager& hub, SetProperty setUserProperty,
                                std::function<const Analytics*()> counters);
    ~FirebaseUserPropertyManager();

    /// Updates the properties now when the hub is available, else once its check succeeds.
    void Initialize();
    void UpdateProperties();
    void UpdateAdProfileType();
    void UpdateShopProfileType(const std::string& unused);
    void UpdateBuyerProfileType(const std::string& unused);
    /// The name of the last entry whose threshold is at most the count of ads watched.
    std::string GetAdProfileType() const;
    std::string GetShopProfileType() const;
    bool IsBuyer() const;
    void SetUserProperty(const std::string& name, const std::string& value);
    void AddListeners() {}
    void RemoveListeners() {}

private:
    using Table = std::vector<std::pair<std::string, int>>;
    static std::string Profile(const Table& table, int count);

    IFirebaseManager& hub;
    SetProperty setUserProperty;
    std::function<const Analytics*()> counters;
    Table adProfiles;
    Table shopProfiles;
    Engine::EventToken waiting = 0;
};
