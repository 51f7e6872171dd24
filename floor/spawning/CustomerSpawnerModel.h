/*
 * Keeps the state that the spawning coroutines share with their callers. Stop, freeze, finish and
 * force requests only change flags and times here, which SpawnerRoutine reads when it next
 * resumes; EndSpawn and Dispose act on the routine itself. The collaborators are held by
 * reference, apart from the selector, which the spawner owns.
 */
#pragma once

#include <memory>

#include "floor/central/ICustomerCentralModel.h"
#include "floor/groups/ICustomerGroupModelFactory.h"
#include "floor/spawning/ICustomerSpawnerModel.h"
#include "floor/spawning/ISpawnSelectorModel.h"
#include "foundation/providers/ITimeProvider.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "persistence/remote_config/interfaces/stages/IMapWaveSettings.h"

/// Spawns the groups of the loaded stage on the map's routine host, counting game time.
class CustomerSpawnerModel final : public ICustomerSpawnerModel {
public:
    /// Everything given must outlive the spawner.
    CustomerSpawnerModel(ICustomerGroupModelFactory& customerFactory, ICustomerCentralModel& customerCentral,
                         Quorvane::ITimeProvider& timeProvider, ICoroutineRunner& runner,
                         std::unique_ptr<ISpawnSelectorModel> spawnSelector);
    ~CustomerSpawnerModel() override;
    // A running routine works on this object through its this pointer, so the spawner must stay in
    // place.
    CustomerSpawnerModel(const CustomerSpawnerModel&) = delete;
    CustomerSpawnerModel& operator=(const CustomerSpawnerModel&) = delete;

    Engine::Event<std::shared_ptr<ICustomerGroupModel>>& OnCustomerSpawn() override { return customerSpawn; }
    Engine::Event<>& OnWaveStarted() override { return waveStarted; }
    bool WaveFinished() const override { return waveFinished; }
    int CustomersSpawned() const override { return customersSpawned; }
    void Stop() override { canSpawn = false; }
    void Continue() override { canSpawn = true; }
    // A flag apart from the one Stop clears: SpawnerRoutine's delay advances only when both holds
    // are lifted.
    void FreezeAutoSpawn() override { spawnFreezed = true; }
    void UnfreezeAutoSpawn() override { spawnFreezed = false; }
    void StartSpawn() override;
    void LoadStage(SettingsRef<IStageSettings> stageSettings) override;
    std::shared_ptr<ICustomerGroupModel> SpawnCustomer(
        int groupSize, const IGeneralBalanceSettings* customSettings) override;
    std::shared_ptr<ICustomerGroupModel> SpawnCustomer(
        int groupSize, int menuDishes, int counterDishes, MatchColor color,
        const IGeneralBalanceSettings* customSettings) override;
    // Only sets the flag; SpawnerRoutine ends when it next tests it.
    void FinishWave() override { waveFinished = true; }
    void StartWave() override;
    // Leaves waveFinished alone, so StartSpawn can run a new routine in the same wave.
    void EndSpawn() override { spawnerRoutine.Stop(); }
    // With elapsedTime 11 and targetTime 13 it becomes 13 and the delay loop ends, even under a
    // hold, because the loop condition is tested before the hold flags.
    void ForceSpawn() override { elapsedTime = targetTime; }
    void ContinueSpawn(int customers) override;
    void Dispose() override { spawnerRoutine.Dispose(); }

private:
    Engine::Routine SpawnerRoutine();
    Engine::Routine ContinueRoutine(int customers);
    void SpawnEntry(const IGroupSpawnEntrySettings& entry);

    Engine::Event<std::shared_ptr<ICustomerGroupModel>> customerSpawn;
    Engine::Event<> waveStarted;
    bool waveFinished = false;
    ICustomerGroupModelFactory& customerFactory;
    ICustomerCentralModel& customerCentral;
    Quorvane::ITimeProvider& timeProvider;
    UniqueCoroutine spawnerRoutine;
    std::unique_ptr<ISpawnSelectorModel> spawnSelector;
    bool spawnFreezed = false;
    bool canSpawn = true;
    // Also the number given to the group factory, so numbering restarts at 0 with a new routine.
    int customersSpawned = 0;
    float targetTime = 0;
    float elapsedTime = 0;
};

struct CustomerSpawnerModelFactory {
    /// A spawner over the shared random provider and game clock; `mapWaveSettings` must outlive it.
    static std::unique_ptr<ICustomerSpawnerModel> Create(const IMapWaveSettings& mapWaveSettings,
                                                         ICustomerGroupModelFactory& customerFactory,
                                                         ICustomerCentralModel& customerCentral,
                                                         ICoroutineRunner& runner);
};
