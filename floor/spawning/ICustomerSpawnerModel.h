#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "floor/groups/ICustomerGroupModel.h"
#include "foundation/core/IDisposable.h"
#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/interfaces/restaurant/IGeneralBalanceSettings.h"
#include "persistence/remote_config/interfaces/stages/IStageSettings.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// The waves of customer groups: creates a stage's groups one after another, each after its delay.
class ICustomerSpawnerModel : public IDisposable {
public:
    /// Raised with each new group, sized and given its dishes; whoever keeps the group holds it.
    virtual Engine::Event<std::shared_ptr<ICustomerGroupModel>>& OnCustomerSpawn() = 0;
    /// Raised by StartWave.
    virtual Engine::Event<>& OnWaveStarted() = 0;
    /// The wave has been ended; the spawning routine stops when it sees it.
    virtual bool WaveFinished() const = 0;
    /// Groups created since the running routine started.
    virtual int CustomersSpawned() const = 0;
    /// Holds the running delay back (the waiting line is full).
    virtual void Stop() = 0;
    /// Lets the running delay go on.
    virtual void Continue() = 0;
    /// Holds the running delay back until unfrozen (tutorials).
    virtual void FreezeAutoSpawn() = 0;
    virtual void UnfreezeAutoSpawn() = 0;
    /// Starts the spawning routine, replacing any running one; nothing once the wave is finished.
    virtual void StartSpawn() = 0;
    /// The stage whose difficulty chooses the waves.
    virtual void LoadStage(SettingsRef<IStageSettings> stageSettings) = 0;
    /// A group of `groupSize` with one menu dish, no counter item and no colour.
    virtual std::shared_ptr<ICustomerGroupModel> SpawnCustomer(
        int groupSize, const IGeneralBalanceSettings* customSettings) = 0;
    /// A group made at once, without a size clamp; `customSettings` (may be null) replace the general
    /// balance settings for this group and must outlive it.
    virtual std::shared_ptr<ICustomerGroupModel> SpawnCustomer(
        int groupSize, int menuDishes, int counterDishes, MatchColor color,
        const IGeneralBalanceSettings* customSettings) = 0;
    /// Ends the wave; the spawning routine creates nothing more.
    virtual void FinishWave() = 0;
    /// Opens a wave and raises OnWaveStarted.
    virtual void StartWave() = 0;
    /// Stops the running routine at once.
    virtual void EndSpawn() = 0;
    /// Ends the running delay, so the pending group comes at the routine's next step.
    virtual void ForceSpawn() = 0;
    /// Finishes the wave and spawns `customers` more groups from the start of the current wave, each
    /// after room in the line and its delay.
    virtual void ContinueSpawn(int customers) = 0;
};
