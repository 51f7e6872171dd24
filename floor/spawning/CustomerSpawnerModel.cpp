/*
 * Runs timed spawning as a coroutine that takes group entries from the wave selector, waits out
 * their delays and passes the prepared groups to the spawn event's listeners. SpawnerRoutine goes
 * on until the wave is finished; ContinueRoutine then brings a fixed number of groups. Both share
 * one coroutine slot, the customersSpawned counter and SpawnEntry. After a finished wave,
 * StartWave has to come before StartSpawn has an effect again.
 */
#include "floor/spawning/CustomerSpawnerModel.h"

#include <algorithm>

#include "floor/spawning/SpawnSelectorModel.h"
#include "foundation/providers/TimeProvider.h"
#include "foundation/routines/Yielder.h"

CustomerSpawnerModel::CustomerSpawnerModel(ICustomerGroupModelFactory& customerFactory,
                                           ICustomerCentralModel& customerCentral,
                                           Quorvane::ITimeProvider& timeProvider, ICoroutineRunner& runner,
                                           std::unique_ptr<ISpawnSelectorModel> spawnSelector)
    : customerFactory(customerFactory),
      customerCentral(customerCentral),
      timeProvider(timeProvider),
      spawnerRoutine(&runner),
      spawnSelector(std::move(spawnSelector)) {}

CustomerSpawnerModel::~CustomerSpawnerModel() {
    // Comes first because the selector that the routine reads is destroyed before the
    // spawnerRoutine member.
    Dispose();
}

void CustomerSpawnerModel::StartSpawn() {
    if (!waveFinished)
        spawnerRoutine.Start(SpawnerRoutine());
}

void CustomerSpawnerModel::LoadStage(SettingsRef<IStageSettings> stageSettings) {
    spawnSelector->LoadStage(std::move(stageSettings));
}

void CustomerSpawnerModel::StartWave() {
    // Cleared before the event, so a listener can already call StartSpawn.
    waveFinished = false;
    waveStarted.Invoke();
}

void CustomerSpawnerModel::ContinueSpawn(int customers) {
    canSpawn = true;
    // The stage's end rule applies at once, while the routine still has groups to bring.
    waveFinished = true;
    spawnerRoutine.Start(ContinueRoutine(customers));
}

std::shared_ptr<ICustomerGroupModel> CustomerSpawnerModel::SpawnCustomer(
    int groupSize, const IGeneralBalanceSettings* customSettings) {
    return SpawnCustomer(groupSize, 1, 0, MatchColor::Neutral, customSettings);
}

std::shared_ptr<ICustomerGroupModel> CustomerSpawnerModel::SpawnCustomer(
    int groupSize, int menuDishes, int counterDishes, MatchColor color,
    const IGeneralBalanceSettings* customSettings) {
    // The factory gets the count before the increment: 0 for the first group, 1 for the next.
    std::shared_ptr<ICustomerGroupModel> group =
        customSettings != nullptr ? customerFactory.Create(color, customersSpawned, *customSettings)
                                  : customerFactory.Create(color, customersSpawned);
    group->SetGroupSize(groupSize);
    group->SetNumberOfDishes(menuDishes, counterDishes);
    // Counted before the event, so listeners find this group included in CustomersSpawned.
    ++customersSpawned;
    customerSpawn.Invoke(group);
    return group;
}

void CustomerSpawnerModel::SpawnEntry(const IGroupSpawnEntrySettings& entry) {
    // With a MaxTableLevel of 2, a group of 4 shrinks to 2. At level 0 the inner max keeps the
    // upper bound at 1, as std::clamp needs a bound no lower than the minimum.
    const int size = std::clamp(entry.GroupSize(), 1, std::max(1, customerCentral.MaxTableLevel()));
    SpawnCustomer(size, entry.MenuDishes(), entry.CounterDishes(), entry.GroupColor(), nullptr);
}

Engine::Routine CustomerSpawnerModel::SpawnerRoutine() {
    customersSpawned = 0;
    co_yield Yielder::Instant;
    const IGroupSpawnEntrySettings* entry = &spawnSelector->GetNext();
    while (!waveFinished) {
        // At time 10 with a delay of 3 the target is 13. elapsedTime climbs from 10 only while
        // nothing holds it, so a hold of 2 seconds brings the group at about 15.
        targetTime = timeProvider.Time() + entry->Delay();
        elapsedTime = timeProvider.Time();
        while (elapsedTime < targetTime) {
            if (waveFinished)
                co_return;
            // Time spent stopped or frozen does not count towards the delay.
            if (spawnFreezed || !canSpawn) {
                co_yield Yielder::WaitHalfSecond;
                continue;
            }
            co_yield Yielder::Instant;
            elapsedTime += timeProvider.DeltaTime();
        }
        // The wave may end during the delay's last yield, after the check inside the loop.
        if (waveFinished)
            co_return;
        SpawnEntry(*entry);
        // Drawn before the next delay, so a stage loaded meanwhile changes only the entries after
        // this one.
        entry = &spawnSelector->GetNext();
    }
}

Engine::Routine CustomerSpawnerModel::ContinueRoutine(int customers) {
    customersSpawned = 0;
    co_yield Yielder::Instant;
    spawnSelector->Reset();
    // waveFinished is already set here, so the count alone ends the loop. Groups made directly
    // through SpawnCustomer meanwhile count too.
    while (customersSpawned < customers) {
        while (!canSpawn)
            co_yield Yielder::Instant;
        const IGroupSpawnEntrySettings& entry = spawnSelector->GetNext();
        co_yield Yielder::Wait(entry.Delay());
        SpawnEntry(entry);
    }
}

std::unique_ptr<ICustomerSpawnerModel> CustomerSpawnerModelFactory::Create(
    const IMapWaveSettings& mapWaveSettings, ICustomerGroupModelFactory& customerFactory,
    ICustomerCentralModel& customerCentral, ICoroutineRunner& runner) {
    return std::make_unique<CustomerSpawnerModel>(customerFactory, customerCentral,
                                                  Quorvane::TimeProvider::Instance(), runner,
                                                  SpawnSelectorModelFactory::Create(mapWaveSettings));
}
