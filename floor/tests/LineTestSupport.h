#pragma once

// Real customer groups over test customers, for the spawner, the waiting line and the seating gesture.

#include <memory>
#include <string>
#include <vector>

#include "floor/IComboListener.h"
#include "floor/IComboNotifier.h"
#include "floor/central/CustomerCentralModelFactory.h"
#include "floor/groups/CustomerGroupModelFactory.h"
#include "floor/orders/OrderManagerModel.h"
#include "floor/orders/OrderModelFactory.h"
#include "floor/tests/FloorTestSupport.h"
#include "floor/tests/GroupTestSupport.h"
#include "persistence/remote_config/interfaces/restaurant/IGameSpeedSettings.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"
#include "service/counter/ApplianceModelFactory.h"

namespace FloorTesting {

/// Starts and ends rushes when told.
class TestComboNotifier final : public IComboNotifier {
public:
    // Hands out the public event below, so a test starts a rush by raising boostStarted itself.
    Engine::Event<>& OnBoostStarted() override { return boostStarted; }
    Engine::Event<>& OnBoostEnded() override { return boostEnded; }
    float GetWorkersComboBuff() const override { return 1; }
    float GetWaiterComboBuff() const override { return waiterBuff; }
    float GetDecisionTimeComboBuff() const override { return 2; }

    Engine::Event<> boostStarted;
    Engine::Event<> boostEnded;
    // Can be changed by a test at any moment; the other two buffs are fixed.
    float waiterBuff = 1;
};

/// Hears nothing of the tables' combo actions.
class TestComboListener final : public IComboListener {
public:
    void OnClientAssigned(Engine::Vector3) override {}
    void OnMatchAssigned(Engine::Vector3) override {}
    void OnOrderCollected(Engine::Vector3) override {}
    void OnFoodServed(Engine::Vector3) override {}
};

// Fixed speeds and durations, so that travel times in tests can be worked out by hand.
class TestGameSpeed final : public IGameSpeedSettings {
public:
    Engine::Event<>& OnUpdate() override { return update; }
    float MoveOrderToCounterDuration() const override { return 0.2f; }
    float MoveOrderToTableDuration() const override { return 0.2f; }
    float CustomerMoveSpeed() const override { return 6; }
    float WaiterMoveSpeed() const override { return 6; }
    float MoveTicketToQueueDuration() const override { return 0.2f; }

private:
    Engine::Event<> update;
};

/// A row of scene places: `count` clusters of four slots along x at height `z`.
class TestPlaces {
public:
    // Clusters start 2 apart and their slots 0.25 apart, so slot 2 of place 1 is at x = 2 + 0.5 =
    // 2.5. A cluster spans 0.75 and never overlaps the next.
    TestPlaces(int count, float z) {
        for (int place = 0; place < count; ++place) {
            ICustomerGroupModel::Slots cluster;
            for (int i = 0; i < 4; ++i) {
                owned.push_back(std::make_unique<TestSlot>(
                    Engine::Vector3{static_cast<float>(place) * 2 + static_cast<float>(i) * 0.25f, 0, z}));
                cluster.push_back(owned.back().get());
            }
            places.push_back(cluster);
        }
    }
    // The index is not checked; it must be below the count given to the constructor.
    const ICustomerGroupModel::Slots& operator[](size_t place) const { return places[place]; }
    const std::vector<ICustomerGroupModel::Slots>& All() const { return places; }

private:
    // Owns the slots that the clusters in places point to. Each slot has its own allocation, so
    // the pointers hold while this vector grows.
    std::vector<std::unique_ptr<TestSlot>> owned;
    std::vector<ICustomerGroupModel::Slots> places;
};

/// The group factory of a map over test customers, orders and settings.
class GroupTest : public GroupModelsTest {
protected:
    // Replaces the base settings before SetUp builds the group factory from them.
    GroupTest() {
        groupSettings = CustomerGroupSettings(0.5f, 30.0f, 0.3f);
        balance = GeneralBalanceSettings(5, 1.0f);
    }
    void SetUp() override {
        FloorTest::SetUp();
        // Must come before GroupFactory(), which dereferences the orders made here.
        SetUpOrders(1, 1, {OrderProductId::Product5});
        central = CustomerCentralModelFactory::Create(gameSpeed, comboListener);
        central->Initialize();
        groupFactory = std::make_unique<CustomerGroupModelFactory>(GroupFactory());
    }
    // The factory and the tables go first, because the base TearDown frees the orders and then
    // ends the engine.
    void TearDown() override {
        groupFactory.reset();
        central->Dispose();
        central.reset();
        GroupModelsTest::TearDown();
    }

    std::unique_ptr<CustomerGroupModelFactory> groupFactory;
    TestGameSpeed gameSpeed;
    TestComboListener comboListener;
    /// The map's three tables, not yet sized for a stage.
    std::unique_ptr<ICustomerCentralModel> central;
};

}  // namespace FloorTesting
