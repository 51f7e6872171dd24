#pragma once

// Stand-ins for the saga map, the tutorials and the narrator.
// Each keeps only what the session and the map context call, and records its making and disposal in
// the start-up journal.

#include <memory>

#include "app/audio/ISoundEffectsModel.h"
#include "app/camera/ICameraManager.h"
#include "app/journal/StartupJournal.h"
#include "app/session/IDateTimeProvider.h"
#include "app/shell/FadeToBlackSceneTransition.h"
#include "app/standins/EconomyStandIns.h"
#include "app/standins/ShellStandIns.h"
#include "app/standins/ShopStandIns.h"
#include "economy/upgrades/IUpgradableEntityManagerModel.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "monetization/IShopModel.h"
#include "online/IAnalyticsManager.h"
#include "persistence/records/RestaurantManagerData.h"
#include "persistence/records/ShopData.h"
#include "persistence/records/TutorialData.h"
#include "persistence/remote_config/interfaces/ILimitedTimeBundleSettings.h"
#include "persistence/remote_config/interfaces/IRestaurantManagerSettings.h"
#include "persistence/remote_config/interfaces/IStageManagerSettings.h"
#include "service/IStageManagerModel.h"
#include "service/StageObjectiveUIController.h"
#include "world/companion/ICompanionModel.h"
#include "world/saga_map/ISagaMapManager.h"
#include "world/saga_map/ISagaMapModel.h"
#include "world/tutorials/ITutorialModel.h"

class ICoroutineRunner;
class IMapManager;
class MapUIController;

namespace StandIns {

/// The stage screens as a player who always presses on: the pre-stage popup's play button as soon as it
/// opens, the times-up screen for its clip, and the results' map button at once, unless a test holds
/// the results (the result screen waits for a tap).
class StageManagerUIController final {
public:
    /// The length of the "StageTimesUpPopup" template's clip, in seconds of game time.
    static constexpr float TIMES_UP_CLIP_LENGTH = 2.0f;

    StageManagerUIController(IStageManagerModel& model, FadeToBlackSceneTransition& fade);
    ~StageManagerUIController();
    StageManagerUIController(const StageManagerUIController&) = delete;
    StageManagerUIController& operator=(const StageManagerUIController&) = delete;
    /// Takes the routine host of the waits.
    void Initialize(ICoroutineRunner& runner);
    void Dispose();
    /// Shows the objective banner of the map's screen from now on, in place of the previous map's.
    void UpdateActiveMap(MapUIController& mapUIController);

    /// While set, the results stay up until LeaveResults.
    void SetHoldAtResults(bool hold) { holdAtResults = hold; }
    /// The results are up and nobody has left them.
    bool AtResults() const { return atResults; }
    /// The results' map button: finishes the stage, fades to black and opens the saga map.
    void LeaveResults();
    /// While set, the popup's play button is not pressed (set before the session starts).
    static void SetHoldAtPopup(bool hold) { holdAtPopup = hold; }
    static bool HoldAtPopup() { return holdAtPopup; }

private:
    void HandleOpen(bool animate);
    void HandleTimesUp();
    void HandleShowResults();
    void HandleStageContinued();
    Engine::Routine ShowResultsAfterClip();
    Engine::Routine LeaveResultsNextFrame();

    static inline bool holdAtPopup = false;
    IStageManagerModel& model;
    FadeToBlackSceneTransition& fade;
    UniqueCoroutine routine;
    std::unique_ptr<StageObjectiveUIController> objectiveUIController;
    bool holdAtResults = false;
    bool atResults = false;
    bool subscribed = true;
    // A fade may end after the controller is gone.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

/// The saga map as a player who always plays the furthest stage: at the first map activation and each
/// time it opens, it selects the stage at the highest stage on the next frame, as a tap on its node.
class SagaMapManager final : public ISagaMapManager, public ISagaMapModel {
public:
    SagaMapManager(RestaurantManagerData* restaurantManagerData, ICameraManager& cameraManager,
                   IStageManagerModel& stageManager, PersistentUIView& persistentUI,
                   IStageManagerSettings& stageManagerSettings,
                   IRestaurantManagerSettings& restaurantRatingSettings, IAnalyticsManager& analyticsManager,
                   FadeToBlackSceneTransition& fadeToBlackSceneTransition,
                   IUpgradableEntityManagerModel& upgradableEntityManagerModel,
                   IPopupManagerModel& popupManager, ISoundEffectsModel& sfx);
    ~SagaMapManager() override;
    void LoadAndInitializeSagaMap() override {
        StartupJournal::Record("SagaMapManager.LoadAndInitializeSagaMap");
    }
    void CreateModel(ITutorialModel&, IToastModel&, ILimitedTimeBundleSettings&, ShopData*,
                     IDateTimeProvider&, ICoroutineRunner* runner, IShopModel&) override;
    void UpdateActiveMap(IMapManager& mapManager) override;
    void Dispose() override;
    Engine::Event<>& OnOpenSagaMap() override { return openSagaMap; }
    Engine::Event<>& OnCloseSagaMap() override { return closeSagaMap; }
    /// The map last handed to UpdateActiveMap.
    IMapManager* ActiveMap() const { return activeMap; }
    /// The stage screens' stand-in.
    StageManagerUIController& StageUI() { return stageUI; }

private:
    void HandleOpenSagaMap();
    void ScheduleSelection();
    Engine::Routine SelectNextFrame();

    IStageManagerModel& stageManager;
    StageManagerUIController stageUI;
    UniqueCoroutine selection;
    IMapManager* activeMap = nullptr;
    Engine::Event<> openSagaMap;
    Engine::Event<> closeSagaMap;
    bool selectionPending = false;
    bool activated = false;
    bool disposed = false;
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
