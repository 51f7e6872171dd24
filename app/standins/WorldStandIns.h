#pragma once

// Stand-ins for the saga map, the tutorials and the narrator.
// Each keeps only what the session and the map context call, and records its making and disposal in
// the start-up journal.

#include <memory>

#include "app/audio/ISoundEffectsModel.h"
#include "app/camera/ICameraManager.h"
#include "app/journal/StartupJournal.h"
#include "app/session/IDateTimeProvider.h"
#include "app/standins/EconomyStandIns.h"
#include "app/standins/ShellStandIns.h"
#include "app/standins/ShopStandIns.h"
#include "economy/upgrades/IUpgradableEntityManagerModel.h"
#include "engine/scene/Behaviour.h"
#include "monetization/IShopModel.h"
#include "online/IAnalyticsManager.h"
#include "persistence/records/RestaurantManagerData.h"
#include "persistence/records/ShopData.h"
#include "persistence/records/TutorialData.h"
#include "persistence/remote_config/interfaces/ILimitedTimeBundleSettings.h"
#include "persistence/remote_config/interfaces/IRestaurantManagerSettings.h"
#include "persistence/remote_config/interfaces/IStageManagerSettings.h"
#include "service/IStageManagerModel.h"
#include "world/companion/ICompanionModel.h"
#include "world/saga_map/ISagaMapManager.h"
#include "world/tutorials/ITutorialModel.h"

class ICoroutineRunner;
class IMapManager;

namespace StandIns {

class SagaMapManager final : public ISagaMapManager {
public:
    SagaMapManager(RestaurantManagerData* restaurantManagerData, ICameraManager& cameraManager,
                   IStageManagerModel& stageManager, PersistentUIView& persistentUI,
                   IStageManagerSettings& stageManagerSettings,
                   IRestaurantManagerSettings& restaurantRatingSettings, IAnalyticsManager& analyticsManager,
                   FadeToBlackSceneTransition& fadeToBlackSceneTransition,
                   IUpgradableEntityManagerModel& upgradableEntityManagerModel,
                   IPopupManagerModel& popupManager, ISoundEffectsModel& sfx);
    void LoadAndInitializeSagaMap() override {
        StartupJournal::Record("SagaMapManager.LoadAndInitializeSagaMap");
    }
    void CreateModel(ITutorialModel&, IToastModel&, ILimitedTimeBundleSettings&, ShopData*,
                     IDateTimeProvider&, ICoroutineRunner*, IShopModel&) override {
        StartupJournal::Record("SagaMapManager.CreateModel");
    }
    void UpdateActiveMap(IMapManager& mapManager) override;
    void Dispose() override { StartupJournal::Record("SagaMapManager.Dispose"); }
    /// The map last handed to UpdateActiveMap.
    IMapManager* ActiveMap() const { return activeMap; }

private:
    IMapManager* activeMap = nullptr;
};

struct TutorialModelFactory {
    static std::unique_ptr<ITutorialModel> Create(TutorialData* data, ICoroutineRunner* runner,
                                                  ISagaMapManager& sagaMapManager,
                                                  IStageManagerModel& stageManager);
};

/// The scene component of the template "TutorialView".
class TutorialView final : public Engine::Behaviour {
public:
    /// Registers the template "TutorialView".
    static void RegisterTemplate();
    /// Hands the view to its tutorial sequences.
    void Initialize() { StartupJournal::Record("TutorialView.Initialize"); }
};

/// Connects the tutorial model with its view and the narrator.
class TutorialController {
public:
    TutorialController(ITutorialModel&, TutorialView&) { StartupJournal::Record("TutorialController"); }
    void Initialize(ICompanionModel&) { StartupJournal::Record("TutorialController.Initialize"); }
    void Dispose() { StartupJournal::Record("TutorialController.Dispose"); }
};

struct CompanionModelFactory {
    static std::unique_ptr<ICompanionModel> Create(ISoundEffectsModel& soundEffects,
                                                   ICoroutineRunner* runner);
};

}  // namespace StandIns
