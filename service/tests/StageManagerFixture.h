/*
 * Lets a test play stages by hand and read what happened as a list of strings. SetUp builds the
 * trackers and two maps, but the manager exists only after Make, so a test can first change the
 * saved records. After that, Listen chooses which events are logged, Enter, Serve, Pay and Empty
 * act on the floor and the till, and Take reads the log. Several doubles write into that same log,
 * so it also shows the order of calls between them.
 */
#pragma once

// The real stage manager over a path and restaurants the test chooses, with real trackers on a floor
// whose groups come and go when the test says, real energy and a real coin wallet.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/energy/EnergyModel.h"
#include "economy/wallets/SoftCurrencyWalletModel.h"
#include "floor/tests/LineTestSupport.h"
#include "service/stage/StageManagerModelFactory.h"
#include "service/tests/ComboTestDoubles.h"
#include "service/tests/StageManagerTestSupport.h"
#include "service/tests/TrackerTestSupport.h"
#include "service/trackers/TrackerManagerModelFactory.h"

namespace StageTesting {

// Leaves only the id, the goal and the limit to the test; the remaining settings are fixed and the
// stage has no table settings.
inline StageSettings Stage(int id, StageGoalType goal, std::vector<int> goals, int stageTime,
                           int clientAmount) {
    return StageSettings(id, StageGoalSettings(goal, std::move(goals)),
                         StageConstraintSettings(stageTime, clientAmount), 0, 1, 0,
                         std::vector<TableStageSettings>{});
}

class StageManagerFixture : public FloorTesting::GroupTest {
protected:
    StageManagerFixture(std::vector<StageSettings> path, std::vector<RestaurantSettings> restaurantList)
        : stageList(std::move(path), 2.0f), restaurants(std::move(restaurantList)) {}

    void SetUp() override {
        // The base comes first, since the group factory, the central model and the host used below
        // belong to it. The trackers precede the maps, which take them by reference.
        GroupTest::SetUp();
        group = groupFactory->Create(MatchColor::Red, 0);
        trackers = TrackerManagerModelFactory::Create(*central, floor, *host, clock);
        first = std::make_unique<Map>(MapId::Restaurant1, log, *trackers, floor, helpers, waiter, combo);
        second = std::make_unique<Map>(MapId::Restaurant2, log, *trackers, floor, helpers, waiter, combo);
    }
    void TearDown() override {
        // The manager is null when a test never called Make.
        if (manager)
            manager->Dispose();
        // Users go before what they use: the manager before the energy and the maps, the maps
        // before the trackers, and the base last.
        manager.reset();
        energy.reset();
        first.reset();
        second.reset();
        trackers.reset();
        group.reset();
        GroupTest::TearDown();
    }

    /// The stage manager over the saved record as it stands, initialised and on the first map.
    IStageManagerMapModel& Make() {
        energy = std::make_unique<EnergyModel>(&energyData, energySettings, host, dates, stageAnalytics, 10);
        // The energy is ready before the manager receives it.
        energy->Initialize();
        manager = StageManagerModelFactory::Create(&data, stageList, restaurants, stageAnalytics, wallet,
                                                   *energy, contexts, host, music, sounds);
        manager->Initialize();
        manager->UpdateActiveMap(first.get());
        // Added after the initialisation and the first map, so stars announced during those steps
        // are not logged.
        manager->OnStarsAcquired().Add(
            [this](int gain) { log.push_back("OnStarsAcquired " + std::to_string(gain)); });
        return *manager;
    }
    // Needs Make first, as it uses the manager and the energy. The start attempts and energy
    // changes are logged whatever names are given, so a second call would log them twice.
    void Listen(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            std::string text = name;
            Engine::Event<>* event = nullptr;
            if (text == "OnStageStarted")
                event = &manager->OnStageStarted();
            else if (text == "OnClose")
                event = &manager->OnClose();
            else if (text == "OnHideObjective")
                event = &manager->OnHideObjective();
            else if (text == "OnStageStopped")
                event = &manager->OnStageStopped();
            // An unknown name fails the test and leaves Listen, so the listeners after it are not
            // added.
            ASSERT_NE(event, nullptr) << text;
            // The name is copied into the listener, which outlives this loop's variable.
            event->Add([this, text] { log.push_back(text); });
        }
        manager->OnTryStartStage().Add([this](StageStartType type) {
            log.push_back(type == StageStartType::Success ? "Success" : "FailNotEnoughEnergy");
        });
        energy->OnEnergyChanged().Add(
            [this](int value) { log.push_back("energy " + std::to_string(value)); });
    }
    /// `count` groups come onto the floor.
    void Enter(int count) {
        for (int i = 0; i < count; ++i) {
            // Both counts go up before the event, so a listener that reads them already sees the
            // new group. It is the same group object each time; only the counts tell the arrivals
            // apart.
            ++floor.customerCount;
            ++spawner.customersSpawned;
            floor.added.Invoke(*group);
        }
    }
    // The group reacts but stays on the floor; only Empty lowers the count.
    void Serve() { floor.reaction.Invoke(*group, CustomerReaction::Positive); }
    void Pay(int coins) { central->OnTableRewardCollected().Invoke(coins); }
    /// Every group on the floor leaves.
    void Empty() {
        while (floor.customerCount > 0) {
            // Only the present count falls, not the number spawned: after Enter(3) and Empty() the
            // floor holds 0 while customersSpawned remains 3 higher.
            --floor.customerCount;
            floor.removed.Invoke(*group);
        }
    }
    /// The entries of the log that start with `prefix`, the log being emptied.
    StageLog Take(const std::string& prefix = "") {
        // Entries that do not match are dropped as well. With "energy 4" and "Success" logged,
        // Take("energy") returns the first and loses the second; without a prefix all are
        // returned.
        StageLog taken;
        for (const auto& entry : log)
            if (entry.rfind(prefix, 0) == 0)
                taken.push_back(entry);
        log.clear();
        return taken;
    }

    // Declared before the doubles that are built on it, so it is constructed before them and
    // destroyed after them.
    StageLog log;
    TrackerTesting::SteppedClock clock{1.0f / 60};
    Spawner spawner{log};
    Floor floor{spawner};
    Helpers helpers{log};
    Waiter waiter{log};
    Combo combo{log};
    std::unique_ptr<ICustomerGroupModel> group;
    std::unique_ptr<ITrackerManagerModel> trackers;
    std::unique_ptr<Map> first;
    std::unique_ptr<Map> second;
    Contexts contexts{log};
    Analytics stageAnalytics{log};
    ComboTest::Sounds sounds{log};
    ComboTest::Music music{log};
    StageList stageList;
    RestaurantList restaurants;
    Energy energySettings;
    Clock dates;
    EnergyData energyData;
    std::unique_ptr<EnergyModel> energy;
    CurrencyData<int> coins;
    // Needs the coins and the analytics at construction, so both are declared above it.
    SoftCurrencyWalletModel wallet{coins, stageAnalytics};
    // The saved record handed to the manager by pointer; a test that wants another starting state
    // changes it before Make.
    StageManagerData data;
    std::unique_ptr<IStageManagerMapModel> manager;
};

}  // namespace StageTesting
