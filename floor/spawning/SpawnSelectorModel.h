#pragma once

#include <memory>

#include "floor/spawning/ISpawnSelectorModel.h"
#include "foundation/providers/IRandomProvider.h"
#include "persistence/remote_config/interfaces/stages/IMapWaveSettings.h"
#include "persistence/remote_config/records/WavesBalanceSettings.h"

/// Draws waves from the map's pools. The pool stays chosen across stages until a stage of another
/// difficulty is loaded.
class SpawnSelectorModel final : public ISpawnSelectorModel {
public:
    /// `settings` and `randomProvider` must outlive the selector.
    SpawnSelectorModel(const IMapWaveSettings& settings, Quorvane::IRandomProvider& randomProvider)
        : settings(settings), randomProvider(randomProvider) {}

    const IStageSettings* ActiveStage() const override { return stageSettings.get(); }
    void LoadStage(SettingsRef<IStageSettings> stage) override;
    /// Throws InvalidOperationException when the map has no pool, the pool no wave or the wave no group.
    const IGroupSpawnEntrySettings& GetNext() override;
    void Reset() override { activeGroupIndex = 0; }

private:
    void GetNewWave(int difficultyIndex);
    void UpdatePool(int difficultyIndex);
    const WavePoolEntrySettings& ActivePool() const;
    const WaveEntrySettings& ActiveWave() const;

    const IMapWaveSettings& settings;
    Quorvane::IRandomProvider& randomProvider;
    SettingsRef<IStageSettings> stageSettings;
    int activeWavePoolIndex = 0;
    int activeWaveIndex = 0;
    int activeGroupIndex = 0;
};

struct SpawnSelectorModelFactory {
    /// A selector over the shared random provider.
    static std::unique_ptr<ISpawnSelectorModel> Create(const IMapWaveSettings& settings);
};
