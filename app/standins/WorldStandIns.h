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
#include "service/StageManagerUIController.h"
#include "service/StageResultPopup.h"
#include "ui/shell/IPopupManagerModel.h"
#include "world/companion/ICompanionModel.h"
#include "world/restaurants/IRestaurantManagerModel.h"
#include "world/saga_map/ISagaMapManager.h"
#include "world/saga_map/ISagaMapModel.h"
#include "world/tutorials/ITutorialModel.h"

class ICoroutineRunner;
class IMapManager;

namespace StandIns {

/// The saga map as a player who always plays the furthest stage: at the first map activation and each
/// time it opens, it selects the stage at the highest stage on the next frame, as a tap on its node.
/// It makes the session's stage screens; as the player it taps the pre-stage popup's play button when the
/// popup opens and the results' next button once the result bar has filled, unless a test holds them.
/// Each opening, having no post-stage animations to play, triggers the waiting popups at once.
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
    /// Also makes the restaurants' model and the stage screens' controller.
    void CreateModel(ITutorialModel& tutorialModel, IToastModel& toastModel, ILimitedTimeBundleSettings&,
                     ShopData*, IDateTimeProvider&, ICoroutineRunner* runner, IShopModel&) override;
    /// Rebinds the stage screens to the map's screens.
    void UpdateActiveMap(IMapManager& mapManager) override;
    void Dispose() override;
    Engine::Event<>& OnOpenSagaMap() override { return openSagaMap; }
    Engine::Event<>& OnCloseSagaMap() override { return closeSagaMap; }
    bool IsOpen() const override { return isOpen; }
    Engine::Event<>& OnSagaMapOpenStarted() override { return openStarted; }
    /// Having no animations, raised at each opening, right before the popups are triggered.
    Engine::Event<>& OnSagaMapAnimationsFinished() override { return animationsFinished; }
    IStageManagerModel& StageManager() override { return stageManager; }
    IRestaurantManagerModel* RestaurantManager() override { return restaurantManager.get(); }
    /// The map last handed to UpdateActiveMap.
    IMapManager* ActiveMap() const { return activeMap; }
    /// The stage screens' controller; null until CreateModel.
    StageManagerUIController* StageUI() const { return stageUI.get(); }

    /// While set, the popup's play button is not tapped (set before the session starts).
    static void SetHoldAtPopup(bool hold) { holdAtPopup = hold; }
    static bool HoldAtPopup() { return holdAtPopup; }
    /// While set, the results stay up until LeaveResults.
    void SetHoldAtResults(bool hold) { holdAtResults = hold; }
    /// The active map's result popup, or null.
    StageResultPopup* ResultPopup() const;
    /// The result popup is shown.
    bool AtResults() const;
    /// The result popup's bar has filled and its buttons show.
    bool ResultsReady() const;
    /// Taps the results' next button; nothing before the results are ready.
    void LeaveResults();

private:
    void HandleOpenSagaMap();
    void HandleOpen(bool animate);
    void HandleStageStarted() { isOpen = false; }
    void HandleGoalFillEnded();
    void ScheduleSelection();
    Engine::Routine SelectNextFrame();
    Engine::Routine LeaveResultsNextFrame();
    void UnbindResults();

    static inline bool holdAtPopup = false;
    RestaurantManagerData ownRestaurantData;
    RestaurantManagerData* restaurantManagerData;
    IStageManagerModel& stageManager;
    bool openingAtStart = false;
    bool isOpen = false;
    Engine::Event<> openStarted;
    Engine::Event<> animationsFinished;
    IPopupManagerModel& popupManager;
    PersistentUIView& persistentUI;
    IRestaurantManagerSettings& restaurantSettings;
    IAnalyticsManager& analyticsManager;
    FadeToBlackSceneTransition& fade;
    ISoundEffectsModel& sfx;
    std::unique_ptr<IRestaurantManagerModel> restaurantManager;
    std::unique_ptr<StageManagerUIController> stageUI;
    UniqueCoroutine selection;
    UniqueCoroutine leaving;
    IMapManager* activeMap = nullptr;
    Engine::Weak<StageResultPopup> resultPopup;
    Engine::Event<> openSagaMap;
    Engine::Event<> closeSagaMap;
    bool holdAtResults = false;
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
