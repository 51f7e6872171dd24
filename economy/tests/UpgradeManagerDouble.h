/*
 * Stands in for the upgrade menu wherever code needs the bar's Upgrade element: a test sets
 * `available`, drives the code and observes open requests through the callback, while listing and
 * purchase calls have no effect.
 */
#pragma once

#include <functional>
#include <vector>

#include "economy/upgrades/IUpgradeManagerModel.h"
#include "ui/tests/BottomBarTestSupport.h"

namespace Testing {

/// An upgrade menu with nothing to list: it answers whether an upgrade is available and hands each open
/// request to `onRequest`.
class UpgradeManagerDouble final : public BottomBarTesting::TestElementBase, public IUpgradeManagerModel {
public:
    explicit UpgradeManagerDouble(std::function<void(int, BottomBarRequestSource)> onRequest)
        : TestElementBase(BottomBarElementType::Upgrade), onRequest(std::move(onRequest)) {}
    void Initialize(MapId) override {}
    // Ignores the map, so the one flag answers for whichever restaurant is asked about.
    bool HasUpgradeAvailable(MapId) override { return available; }
    void RequestRestaurantOpen(int restaurantId, BottomBarRequestSource source) override {
        // Invoking an empty std::function throws std::bad_function_call, so without a callback the
        // request is dropped.
        if (onRequest)
            onRequest(restaurantId, source);
    }
    void Dispose() override {}
    Engine::Event<>& OnActiveRestaurantUpdated() override { return updated; }
    const std::vector<IUpgradableEntityInfo*>& OrderProducts() const override { return none; }
    const std::vector<IUpgradableEntityInfo*>& Workers() const override { return none; }
    // Stays false even when `available` is set.
    bool AnyUpgradeAvailable() const override { return false; }
    bool WasUpgradedUsingRewardAd() const override { return false; }
    void UpdateSagaMapDisplayedRestaurant(MapId) override {}
    bool Upgrade(IUpgradableEntityInfo&, UpgradableEntityRewardType) override { return false; }
    void CompleteRewardAdUpgrade(IUpgradableEntityInfo&) override {}

    bool available = false;

private:
    std::function<void(int, BottomBarRequestSource)> onRequest;
    Engine::Event<> updated;
    // Backs both lists, which are returned by reference and therefore must not outlive this
    // object.
    std::vector<IUpgradableEntityInfo*> none;
};

}  // namespace Testing
