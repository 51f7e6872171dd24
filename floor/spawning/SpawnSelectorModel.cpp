/*
 * Walks through the groups of a randomly drawn wave and draws another when they run out. Three
 * indices hold the position: pool, wave in the pool and group in the wave. GetNewWave sets them in
 * that order, since the wave index is only meaningful for the pool it was drawn from. ActivePool
 * and ActiveWave turn the indices into settings and throw on empty lists.
 */
#include "floor/spawning/SpawnSelectorModel.h"

#include <string>

#include "foundation/core/Exceptions.h"
#include "foundation/providers/RandomProvider.h"

void SpawnSelectorModel::LoadStage(SettingsRef<IStageSettings> stage) {
    stageSettings = std::move(stage);
    // Without a stage the current pool's own difficulty is used, so the pool stays the same.
    GetNewWave(stageSettings ? stageSettings->DifficultyIndex() : ActivePool().DifficultyIndex());
}

const WavePoolEntrySettings& SpawnSelectorModel::ActivePool() const {
    const auto& pools = settings.Pools();
    if (pools.empty())
        throw Quorvane::InvalidOperationException("The map's waves list no pool");
    return pools[static_cast<size_t>(activeWavePoolIndex)];
}

const WaveEntrySettings& SpawnSelectorModel::ActiveWave() const {
    const WavePoolEntrySettings& pool = ActivePool();
    if (pool.Waves().empty()) {
        throw Quorvane::InvalidOperationException("The wave pool of difficulty " +
                                                  std::to_string(pool.DifficultyIndex()) + " lists no wave");
    }
    return pool.Waves()[static_cast<size_t>(activeWaveIndex)];
}

void SpawnSelectorModel::UpdatePool(int difficultyIndex) {
    if (ActivePool().DifficultyIndex() == difficultyIndex)
        return;
    const auto& pools = settings.Pools();
    // The fallback for an unlisted difficulty: with pools of 1, 2 and 3, asking for 3 gives index
    // 2 and asking for 7 gives 0.
    activeWavePoolIndex = 0;
    for (size_t i = 0; i < pools.size(); ++i) {
        if (pools[i].DifficultyIndex() == difficultyIndex) {
            activeWavePoolIndex = static_cast<int>(i);
            return;
        }
    }
}

void SpawnSelectorModel::GetNewWave(int difficultyIndex) {
    UpdatePool(difficultyIndex);
    activeWaveIndex = randomProvider.Range(0, static_cast<int>(ActivePool().Waves().size()));
    activeGroupIndex = 0;
}

const IGroupSpawnEntrySettings& SpawnSelectorModel::GetNext() {
    // In a wave of 2 groups, index 2 means both were given out. A redraw happens once; if the new
    // wave is empty too, the check below throws.
    if (activeGroupIndex >= static_cast<int>(ActiveWave().Groups().size()))
        GetNewWave(stageSettings ? stageSettings->DifficultyIndex() : ActivePool().DifficultyIndex());
    const auto& groups = ActiveWave().Groups();
    if (groups.empty()) {
        throw Quorvane::InvalidOperationException("Wave " + std::to_string(ActiveWave().WaveId()) +
                                                  " lists no group");
    }
    return groups[static_cast<size_t>(activeGroupIndex++)];
}

std::unique_ptr<ISpawnSelectorModel> SpawnSelectorModelFactory::Create(const IMapWaveSettings& settings) {
    return std::make_unique<SpawnSelectorModel>(settings, Quorvane::RandomProvider::Instance());
}
