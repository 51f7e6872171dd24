/*
 * Supplies the collaborators a stage manager talks to, built so that a test can follow a stage
 * from start to stop. The ones that record hold a reference to a StageLog, so with one log shared,
 * entries from the map, spawner, combo, hints and analytics line up in call order and a test can
 * compare that order. Map owns none of the objects it hands out; log, floor, trackers and the rest
 * have to outlive it. Events are raised by the test, as no class here invokes one, and the state a
 * test controls sits in public fields.
 */
#pragma once

// The map a stage manager plays on, reduced to what a stage touches: real trackers over a floor whose
// groups come and go when the test says, a spawner, waiter, combo and hints that write what they are
// told into one log, and an energy, a wallet and a context switch the test controls.

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/context/IGameContextProvider.h"
#include "common/time/IDateTimeProvider.h"
#include "floor/spawning/ICustomerSpawnerModel.h"
#include "online/tests/AnalyticsManagerDouble.h"
#include "persistence/remote_config/interfaces/progress/IEnergySettings.h"
#include "persistence/remote_config/interfaces/stages/IRestaurantManagerSettings.h"
#include "persistence/remote_config/interfaces/stages/IStageManagerSettings.h"
#include "service/map/IMapModel.h"
#include "service/tests/WaiterDouble.h"

namespace StageTesting {

using StageLog = std::vector<std::string>;

// Holds the wave's state but makes no groups: both SpawnCustomer forms return null, and
// customersSpawned is set to zero here but not counted up, so the number of groups a continue is
// measured by has to come from outside.
class Spawner final : public ICustomerSpawnerModel {
public:
    // The parameter hides the member of the same name, and log(log) binds the member to the
    // caller's log, which must outlive this object.
    explicit Spawner(StageLog& log) : log(log) {}
    Engine::Event<std::shared_ptr<ICustomerGroupModel>>& OnCustomerSpawn() override { return spawn; }
    Engine::Event<>& OnWaveStarted() override { return waveStarted; }
    bool WaveFinished() const override { return waveFinished; }
    int CustomersSpawned() const override { return customersSpawned; }
    void Stop() override {}
    void Continue() override {}
    void FreezeAutoSpawn() override {}
    void UnfreezeAutoSpawn() override {}
    void StartSpawn() override { log.emplace_back("StartSpawn"); }
    void LoadStage(SettingsRef<IStageSettings>) override { log.emplace_back("LoadStage"); }
    std::shared_ptr<ICustomerGroupModel> SpawnCustomer(int, const IGeneralBalanceSettings*) override {
        return nullptr;
    }
    std::shared_ptr<ICustomerGroupModel> SpawnCustomer(int, int, int, MatchColor,
                                                       const IGeneralBalanceSettings*) override {
        return nullptr;
    }
    void FinishWave() override {
        waveFinished = true;
        log.emplace_back("FinishWave");
    }
    // Both fields are reset at the start of a wave, so a count put in before the stage starts is
    // lost.
    void StartWave() override {
        waveFinished = false;
        customersSpawned = 0;
        log.emplace_back("StartWave");
    }
    void EndSpawn() override {}
    void ForceSpawn() override {}
    // As the real spawner: the wave counts as finished from a continue on, and counts afresh.
    void ContinueSpawn(int customers) override {
        // The count is gone after this call. With 3 spawned and two more to come, the log gets
        // "ContinueSpawn 2" and customersSpawned is 0, so a second continue measures the groups
        // since the first.
        waveFinished = true;
        customersSpawned = 0;
        log.push_back("ContinueSpawn " + std::to_string(customers));
    }
    void Dispose() override {}

    bool waveFinished = false;
    int customersSpawned = 0;

private:
    StageLog& log;
    Engine::Event<std::shared_ptr<ICustomerGroupModel>> spawn;
    Engine::Event<> waveStarted;
};

/// The floor's groups as the trackers and the stage manager hear of them.
class Floor final : public ICustomerManagerModel {
public:
    // Keeps the concrete Spawner by reference and shows it through the interface, so the test can
    // set its fields while the manager reads the same object.
    explicit Floor(Spawner& spawner) : spawner(spawner) {}
    Engine::Event<ICustomerGroupModel&>& OnCustomerAdded() override { return added; }
    Engine::Event<ICustomerGroupModel&>& OnCustomerRemoved() override { return removed; }
    Engine::Event<ICustomerGroupModel&>& OnCustomerAssigned() override { return assigned; }
    Engine::Event<ICustomerGroupModel&>& OnCustomerInteracted() override { return interacted; }
    Engine::Event<ICustomerGroupModel&, CustomerReaction>& OnCustomerReaction() override { return reaction; }
    Engine::Event<ICustomerGroupModel&>& OnCustomerEnqueued() override { return enqueued; }
    Engine::Event<>& OnCustomerReachedQueuePosition() override { return reachedQueuePosition; }
    Engine::Event<>& OnCustomerWaitingOrder() override { return waitingOrder; }
    Engine::Event<ICustomerGroupModel&>& OnCustomerClicked() override { return clicked; }
    ICustomerGroupModel* QueueFirst() const override { return nullptr; }
    // A reference cannot be null, so there is no empty value to return; throwing makes a stage
    // that reaches for the queue fail with a message.
    ICustomerQueueModel& CustomerQueue() const override { throw std::logic_error("no line in this test"); }
    ICustomerSpawnerModel& CustomerSpawner() const override { return spawner; }
    // Separate from the events: raising added or removed does not change the count, so whoever
    // raises them has to set customerCount as well.
    int CustomerCount() const override { return customerCount; }
    void SetupRestaurantExit(const ICustomerGroupModel::Slots&) override {}
    void ActivateManualQueue() override {}
    void DeactivateManualQueue() override {}
    void Clear() override {}
    void Dispose() override {}

    // Public so that the test can raise them by name; the private events below exist to give the
    // accessors something to return.
    Engine::Event<ICustomerGroupModel&> added;
    Engine::Event<ICustomerGroupModel&> removed;
    Engine::Event<ICustomerGroupModel&, CustomerReaction> reaction;
    int customerCount = 0;

private:
    Spawner& spawner;
    Engine::Event<ICustomerGroupModel&> assigned;
    Engine::Event<ICustomerGroupModel&> interacted;
    Engine::Event<ICustomerGroupModel&> enqueued;
    Engine::Event<> reachedQueuePosition;
    Engine::Event<> waitingOrder;
    Engine::Event<ICustomerGroupModel&> clicked;
};

class Helpers final : public IPlayerHelperManagerModel {
public:
    explicit Helpers(StageLog& log) : log(log) {}
    Engine::Event<Engine::Vector3>& OnDisplayHelper() override { return display; }
    Engine::Event<>& OnHideHelper() override { return hide; }
    void StartHelpers(int stage) override { log.push_back("StartHelpers " + std::to_string(stage)); }
    void StopHelpers() override { log.emplace_back("StopHelpers"); }
    void Dispose() override {}

private:
    StageLog& log;
    Engine::Event<Engine::Vector3> display;
    Engine::Event<> hide;
};

class Combo final : public IComboManagerModel {
public:
    explicit Combo(StageLog& log) : log(log) {}
    bool Boosting() const override { return false; }
    Engine::Event<float, bool>& OnComboProgress() override { return progress; }
    Engine::Event<>& OnStartTracking() override { return startTracking; }
    Engine::Event<Engine::Vector3>& OnScoreEarned() override { return scoreEarned; }
    Engine::Event<bool>& OnActiveChange() override { return activeChange; }
    void HandleParticleReached() override {}
    // The "Combo." in front keeps these entries apart from others when a test picks log lines by
    // their beginning.
    void StartTracking(int stage) override { log.push_back("Combo.StartTracking " + std::to_string(stage)); }
    void StopTracking() override { log.emplace_back("Combo.StopTracking"); }
    void OnClientAssigned(Engine::Vector3) override {}
    void OnMatchAssigned(Engine::Vector3) override {}
    void OnOrderCollected(Engine::Vector3) override {}
    void OnFoodServed(Engine::Vector3) override {}
    Engine::Event<>& OnBoostStarted() override { return boostStarted; }
    Engine::Event<>& OnBoostEnded() override { return boostEnded; }
    // Each buff is 1 and Boosting is false, so anything multiplied by a buff keeps its plain
    // value.
    float GetWorkersComboBuff() const override { return 1; }
    float GetWaiterComboBuff() const override { return 1; }
    float GetDecisionTimeComboBuff() const override { return 1; }
    void Dispose() override {}

private:
    StageLog& log;
    Engine::Event<float, bool> progress;
    Engine::Event<> startTracking;
    Engine::Event<Engine::Vector3> scoreEarned;
    Engine::Event<bool> activeChange;
    Engine::Event<> boostStarted;
    Engine::Event<> boostEnded;
};

class Waiter final : public WaiterDouble {
public:
    explicit Waiter(StageLog& log) : log(log) {}
    void UpdateWinAnimation() override { log.emplace_back("UpdateWinAnimation"); }

private:
    StageLog& log;
};

/// One map: its stage operations are written to the log; the parts a stage does not use throw.
class Map final : public IMapModel {
public:
    // Inside this class MapId names the method below, which hides the type, so the type is written
    // ::MapId. The references are kept as given and not owned.
    Map(::MapId id, StageLog& log, ITrackerManagerModel& trackers, ICustomerManagerModel& floor,
        IPlayerHelperManagerModel& helpers, IWaiterModel& waiter, IComboManagerModel& combo)
        : id(id),
          log(log),
          trackers(trackers),
          floor(floor),
          helpers(helpers),
          waiter(waiter),
          combo(combo) {}
    ::MapId MapId() const override { return id; }
    // The getters for unused parts return references, so they throw when touched; a manager that
    // begins to need one shows up as a failing test instead of reading a made-up object.
    IWorkshopModel& Workshop() const override { throw Unused(); }
    ICustomerCentralModel& CustomerCentral() const override { throw Unused(); }
    ICustomerManagerModel& CustomerManager() const override { return floor; }
    IOrderProductManagerModel& OrderProductManagerModel() const override { throw Unused(); }
    IApplianceCounterModel& ApplianceCounter() const override { throw Unused(); }
    // A pointer, unlike its neighbours, so the lack of quests is told by null and not by an
    // exception.
    IQuestManagerModel* QuestsManager() const override { return nullptr; }
    IOrderManagerModel& OrderManager() const override { throw Unused(); }
    IUpgradeManagerModel& UpgradeManager() const override { throw Unused(); }
    ITrackerManagerModel& TrackerManager() const override { return trackers; }
    IBottomBarModel& BottomBar() const override { throw Unused(); }
    IPlayerHelperManagerModel& PlayerHelperManager() const override { return helpers; }
    IWaiterModel& Waiter() const override { return waiter; }
    ITrashModel& Trash() const override { throw Unused(); }
    IWaiterInteractionHandler& WaiterInteractionHandler() const override { throw Unused(); }
    IComboManagerModel& ComboManager() const override { return combo; }
    IChainedActionsTagManagerModel& ChainedActionsManager() const override { throw Unused(); }
    void ClearStage() override { log.emplace_back("ClearStage"); }
    void CollectStage() override { log.emplace_back("CollectStage"); }
    // The entry names the map and not the stage: stage 2 played in restaurant 1 gives
    // "Map.StartStage 1".
    void StartStage(const StageSettings&) override { log.push_back("Map.StartStage " + Name()); }
    void Initialize() override {}
    void EnableInteractions() override { log.emplace_back("EnableInteractions"); }
    void SoftClearStage() override { log.emplace_back("SoftClearStage"); }
    void ContinueStage() override { log.emplace_back("Map.ContinueStage"); }
    void Dispose() override {}

private:
    // Builds the exception and leaves the throw to the caller, so a getter whose body is just a
    // throw needs no return value.
    static std::logic_error Unused() { return std::logic_error("a stage does not use this part"); }
    std::string Name() const { return std::to_string(static_cast<int>(id)); }

    ::MapId id;
    StageLog& log;
    ITrackerManagerModel& trackers;
    ICustomerManagerModel& floor;
    IPlayerHelperManagerModel& helpers;
    IWaiterModel& waiter;
    IComboManagerModel& combo;
};

/// A switch of the game context that the test completes (or lets fail) when it chooses.
class Contexts final : public IGameContextProvider {
public:
    explicit Contexts(StageLog& log) : log(log) {}
    Engine::Event<>& OnGameContextChange() override { return change; }
    Engine::Event<>& OnGameContextInitialized() override { return initialized; }
    // The request is logged before the throw, so a failed switch leaves its entry too. Returning
    // normally does not mean the map is ready: the test makes the new map active and then invokes
    // initialized itself.
    void ChangeGameContext(::MapId id) override {
        log.push_back("ChangeGameContext " + std::to_string(static_cast<int>(id)));
        if (failing)
            throw std::runtime_error("the map could not be built");
    }

    bool failing = false;
    Engine::Event<> initialized;

private:
    StageLog& log;
    Engine::Event<> change;
};

class Analytics final : public Testing::AnalyticsManagerDouble {
public:
    explicit Analytics(StageLog& log) : log(log) {}
    void StageStart(int stage) override { log.push_back("stage_start " + std::to_string(stage)); }
    void StageReplay(int stage, int stars) override {
        log.push_back("stage_replay " + std::to_string(stage) + " stars " + std::to_string(stars));
    }
    // Tests compare this text word for word, for example "stage_win 0 tries 5 stars 3", so a
    // change in the wording breaks them. A win that holds three stars is followed by a second
    // entry from StageWinAllStars.
    void StageWin(int stage, int tries, int stars) override {
        log.push_back("stage_win " + std::to_string(stage) + " tries " + std::to_string(tries) + " stars " +
                      std::to_string(stars));
    }
    void StageWinAllStars(int stage) override {
        log.push_back("stage_win_all_stars " + std::to_string(stage));
    }
    void StageLose(int stage, int tries) override {
        log.push_back("stage_lose " + std::to_string(stage) + " tries " + std::to_string(tries));
    }

private:
    StageLog& log;
};

class StageList final : public IStageManagerSettings {
public:
    // The list is moved into shared storage once, and callers of Stages get a reference to that
    // same list. displayTime goes into GeneralSettings.
    StageList(std::vector<StageSettings> stages, float displayTime)
        : stages(std::make_shared<std::vector<StageSettings>>(std::move(stages))),
          general(std::make_shared<GeneralSettings>(displayTime)) {}
    Engine::Event<>& OnUpdate() override { return update; }
    SettingsRef<std::vector<StageSettings>> Stages() const override { return stages; }
    SettingsRef<GeneralSettings> General() const override { return general; }

private:
    SettingsRef<std::vector<StageSettings>> stages;
    SettingsRef<GeneralSettings> general;
    Engine::Event<> update;
};

class RestaurantList final : public IRestaurantManagerSettings {
public:
    explicit RestaurantList(std::vector<RestaurantSettings> list)
        : restaurants(std::make_shared<std::vector<RestaurantSettings>>(std::move(list))) {}
    // Read from the public pointer at each call, so a list put in by a test is seen at the next
    // call. Swapping it raises no event; the test has to invoke OnUpdate for that.
    SettingsRef<std::vector<RestaurantSettings>> Restaurants() const override { return restaurants; }
    Engine::Event<>& OnUpdate() override { return update; }

    /// The current list; a test may replace it.
    std::shared_ptr<std::vector<RestaurantSettings>> restaurants;

private:
    Engine::Event<> update;
};

// Fixed prices and limits with one choice, costType, which a test may change. A full 25 pays for
// five plays at 5 each, and a start from 25 leaves 20.
class Energy final : public IEnergySettings {
public:
    int TimePerEnergy() const override { return 300; }
    int EnergyPerGain() const override { return 1; }
    ::EnergyCostType EnergyCostType() const override { return costType; }
    EnergyRechargeCostType RechargeCostType() const override {
        return EnergyRechargeCostType::HardCurrencyOrAd;
    }
    int MaxEnergy() const override { return 25; }
    int StagePlayCost() const override { return 5; }
    int FtueStage() const override { return -1; }
    int RewardedVideoRecharge() const override { return 4; }
    int RewardedVideoLimit() const override { return 3; }
    int EnergyHCCost() const override { return 20; }
    int EnergyHCAmount() const override { return 10; }
    float HCCostMultiplier() const override { return 1.5f; }

    ::EnergyCostType costType = ::EnergyCostType::QuitingOrLosingStage;
};

// Time stands still until the test moves now, so the real time a test takes has no effect on what
// reads this clock.
class Clock final : public Quorvane::IDateTimeProvider {
public:
    // UTC and local time give the same instant, and Today is worked out from it by
    // LocalMidnightOf, so all three follow the one field.
    TimePoint UtcNow() const override { return now; }
    TimePoint Now() const override { return now; }
    TimePoint Today() const override { return LocalMidnightOf(now); }
    TimePoint now = std::chrono::sys_days{std::chrono::year{2026} / 6 / 10};
};

}  // namespace StageTesting
