#pragma once

// Stand-in for the stage manager. It keeps only what the session and
// autosave call, and records its making and disposal in the start-up journal.

#include <memory>
#include <vector>

#include "app/audio/IMusicModel.h"
#include "app/audio/ISoundEffectsModel.h"
#include "app/journal/StartupJournal.h"
#include "app/standins/EconomyStandIns.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/wallets/ISoftCurrencyWalletModel.h"
#include "online/IAnalyticsManager.h"
#include "persistence/autosave/AutosaveSources.h"
#include "persistence/records/StageManagerData.h"
#include "persistence/remote_config/interfaces/IRestaurantManagerSettings.h"
#include "persistence/remote_config/interfaces/IStageManagerSettings.h"
#include "service/IStageManagerModel.h"

class ICoroutineRunner;
class IGameContextProvider;
class IMapModel;

namespace StandIns {

class StageManagerModel final : public IStageManagerModel {
public:
    StageManagerModel(StageManagerData* data, ISoftCurrencyWalletModel& softCurrencyWallet);
    Engine::Event<>& OnStageFinished() override { return stageFinished; }
    void Initialize() override { StartupJournal::Record("StageManagerModel.Initialize"); }
    void UpdateActiveMap(IMapModel* mapModel) override;
    void Dispose() override { StartupJournal::Record("StageManagerModel.Dispose"); }
    /// No stage models: stages are not played yet.
    const std::vector<IStageModel*>& Stages() const override { return stages; }
    /// The saved highest stage (0 without a saved record).
    int HighestStage() const override { return data != nullptr ? data->HighestStage : 0; }
    /// No stars: no stage is played.
    int CurrentStars() const override { return 0; }
    Engine::Event<int>& OnStarsAcquired() override { return starsAcquired; }
    Engine::Event<>& OnOpenSagaMap() override { return openSagaMap; }

    /// The coin wallet the stages pay into.
    ISoftCurrencyWalletModel& SoftCurrencyWallet() const { return softCurrencyWallet; }
    /// The map last handed to UpdateActiveMap.
    IMapModel* ActiveMap() const { return activeMap; }

private:
    StageManagerData* data;
    ISoftCurrencyWalletModel& softCurrencyWallet;
    IMapModel* activeMap = nullptr;
    std::vector<IStageModel*> stages;
    Engine::Event<> stageFinished;
    Engine::Event<int> starsAcquired;
    Engine::Event<> openSagaMap;
};

struct StageManagerModelFactory {
    static std::unique_ptr<IStageManagerModel> Create(StageManagerData* data, IStageManagerSettings& settings,
                                                      IRestaurantManagerSettings& restaurantManagerSettings,
                                                      IAnalyticsManager& analyticsManager,
                                                      ISoftCurrencyWalletModel& softCurrencyWallet,
                                                      IEnergyModel& energyModel,
                                                      IGameContextProvider& contextProvider,
                                                      ICoroutineRunner* runner, IMusicModel& music,
                                                      ISoundEffectsModel& sfx);
};

}  // namespace StandIns
