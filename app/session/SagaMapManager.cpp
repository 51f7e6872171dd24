/*
 * Runs the saga map, a scene loaded additively beside the main one. Once that scene has loaded,
 * its root objects are joined with the model into controllers, camera tracking and animations, and
 * the model's open and close events then switch between the two scenes. CreateModel has to run
 * before the scene finishes loading, while the active map may arrive before or after it. An
 * opening passes through activation and the animations to OnAnimationsFinished, which a pause can
 * hold back. Callbacks handed to the fade and the particles check a shared life token that Dispose
 * drops.
 */
#include "app/session/SagaMapManager.h"

#include "app/map/MapManager.h"
#include "app/map/MapUIController.h"
#include "app/session/GameSession.h"
#include "app/session/StageManagerUIControllerFactory.h"
#include "app/shell/PersistentUIView.h"
#include "app/shell/UIManager.h"
#include "common/camera/CameraDrag.h"
#include "common/camera/ICameraBoundsManager.h"
#include "common/camera/ICameraManager.h"
#include "common/journal/StartupJournal.h"
#include "common/shell/FadeToBlackSceneTransition.h"
#include "common/shell/SceneNames.h"
#include "economy/energy/EnergyUIController.h"
#include "economy/quests/top_bar/ObjectivePointsParticles.h"
#include "economy/quests/top_bar/QuestManagerTopBarUIView.h"
#include "economy/wallets/HardCurrencyParticles.h"
#include "economy/wallets/IWalletsProvider.h"
#include "economy/wallets/SoftCurrencyParticles.h"
#include "economy/wallets/SoftCurrencyUIController.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/Exceptions.h"
#include "foundation/extensions/SceneExtensions.h"
#include "foundation/routines/CoroutineRunner.h"
#include "monetization/shop/gems/HardCurrencyUIController.h"
#include "persistence/records/ShopData.h"
#include "persistence/remote_config/interfaces/stages/IRestaurantManagerSettings.h"
#include "service/hud/StageProgressUIView.h"
#include "service/screens/StageManagerUIController.h"
#include "service/screens/StageManagerUIViewFactory.h"
#include "ui/kit/particles/UIParticlesManager.h"
#include "ui/shell/IPopupManagerModel.h"
#include "ui/shell/TopBarUIView.h"
#include "world/restaurants/IRestaurantManagerUIController.h"
#include "world/restaurants/IRestaurantManagerUIView.h"
#include "world/restaurants/RestaurantManagerUIControllerFactory.h"
#include "world/saga_map/ISagaMapView.h"
#include "world/saga_map/ISagaStageView.h"
#include "world/saga_map/SagaMapAnimationOrchestrator.h"
#include "world/saga_map/SagaMapCameraTracker.h"
#include "world/saga_map/SagaMapController.h"
#include "world/saga_map/SagaMapModelFactory.h"
#include "world/saga_map/SagaMapUIController.h"
#include "world/saga_map/SagaMapUIView.h"
#include "world/saga_map/SagaMapView.h"

// Most arguments are kept as references, so their objects have to outlive this manager. The camera
// active at construction is remembered as the main camera and given back to the UI whenever the
// map closes, so the manager must be made while the main scene's camera is the active one.
SagaMapManager::SagaMapManager(RestaurantManagerData* restaurantManagerData, ICameraManager& cameraManager,
                               IStageManagerMapModel& stageManager, PersistentUIView& persistentUI,
                               IRestaurantManagerSettings& restaurantManagerSettings,
                               IAnalyticsManager& analyticsManager,
                               FadeToBlackSceneTransition& fadeToBlackSceneTransition,
                               IRestaurantUpgradablesModel& upgradableEntityManagerModel,
                               IPopupManagerModel& popupManager, ISoundEffectsModel& sfx,
                               UIManager& uiManager, IIAPManagerModel& iapManager)
    : restaurantManagerData(restaurantManagerData),
      restaurantManagerSettings(restaurantManagerSettings),
      upgradableEntityManagerModel(upgradableEntityManagerModel),
      cameraManager(cameraManager),
      persistentUI(persistentUI),
      analyticsManager(analyticsManager),
      stageManager(stageManager),
      fadeToBlackSceneTransition(fadeToBlackSceneTransition),
      popupManager(popupManager),
      sfx(sfx),
      uiManager(uiManager),
      iapManager(iapManager),
      mainCamera(cameraManager.ActiveCamera()) {
    StartupJournal::Record("SagaMapManager");
}

// Dispose returns at once on a second call, so an earlier explicit Dispose does no harm here.
SagaMapManager::~SagaMapManager() {
    Dispose();
}

// Null until Build has found the drag and again once that object is destroyed, so the result is
// tested at each use.
Engine::Camera* SagaMapManager::Camera() const {
    ::CameraDrag* drag = cameraDrag.Get();
    return drag != nullptr ? drag->Camera() : nullptr;
}

// No separate flag is kept: the map is open when its scene root is active, and closed when there
// is no root yet or any more.
bool SagaMapManager::IsOpen() const {
    Engine::GameObject* root = sceneRoot.Get();
    return root != nullptr && root->ActiveInHierarchy();
}

// Off means a culling mask of 0, with which the camera draws no layer; the camera object itself
// stays as it is.
bool SagaMapManager::SagaMapCameraEnabled() const {
    Engine::Camera* camera = Camera();
    return camera != nullptr && camera->CullingMask() != 0;
}

// Switching on writes back the mask saved in Build, so Build has to save it before the first
// switch-off.
void SagaMapManager::SetSagaMapCameraEnabled(bool enabled) {
    if (Engine::Camera* camera = Camera())
        camera->SetCullingMask(enabled ? cameraInitialCullingMask : 0);
}

void SagaMapManager::LoadAndInitializeSagaMap() {
    StartupJournal::Record("SagaMapManager.LoadAndInitializeSagaMap");
    // The handler is added before the load is requested, so the event cannot be missed, and the
    // flag keeps it from being added twice.
    if (!listening) {
        listening = true;
        Engine::SceneManager::SceneLoaded().Add(this, &SagaMapManager::HandleSceneLoaded);
    }
    // Additive loading keeps the main scene in place, which DisableSagaMap relies on when it makes
    // that scene active again.
    Engine::SceneManager::LoadSceneAsync(SceneNames::SagaMap, Engine::LoadSceneMode::Additive);
}

void SagaMapManager::CreateModel(ITutorialModel& tutorial, IToastModel& toastModel,
                                 ILimitedTimeBundleSettings& bundleSettings, ShopData* data,
                                 IDateTimeProvider& dateTimeProvider, ICoroutineRunner* runner,
                                 IShopModel& shopModel) {
    StartupJournal::Record("SagaMapManager.CreateModel");
    // Both records are checked before anything is stored or subscribed, so a throw leaves no
    // half-made state behind.
    if (restaurantManagerData == nullptr)
        throw Quorvane::InvalidOperationException("The saga map needs the saved restaurant progress.");
    if (data == nullptr)
        throw Quorvane::InvalidOperationException("The saga map needs the saved shop.");
    // Kept for use after the scene has loaded: the first bound map asks the tutorial, and the gem
    // counter needs the shop.
    tutorialModel = &tutorial;
    this->shopModel = &shopModel;
    model = SagaMapModelFactory::Create(*restaurantManagerData, stageManager, restaurantManagerSettings,
                                        analyticsManager, upgradableEntityManagerModel, tutorial, toastModel,
                                        sfx, shopModel,
                                        {.data = *data->BundleData,
                                         .settings = bundleSettings,
                                         .runner = runner,
                                         .dateTimeProvider = dateTimeProvider,
                                         .iapManager = iapManager,
                                         .popupManager = popupManager});
    // The model decides from here on when the map opens and closes. Dispose removes both handlers
    // while the model still exists.
    model->OnOpenSagaMap().Add(this, &SagaMapManager::OpenSagaMap);
    model->OnCloseSagaMap().Add(this, &SagaMapManager::CloseSagaMap);
}

// The event reports other scenes too; those are ignored and the handler stays until the saga map's
// own scene arrives.
void SagaMapManager::HandleSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode) {
    if (scene == nullptr || scene->Name() != SceneNames::SagaMap)
        return;
    // Removed before building, so a later load cannot build a second time, and the cleared flag
    // tells Dispose that no handler is left.
    Engine::SceneManager::SceneLoaded().Remove(this, &SagaMapManager::HandleSceneLoaded);
    listening = false;
    // A failed build ends the application with the reason in its message, and the early return
    // keeps a map from being bound to half-built parts.
    try {
        Build(*scene);
    } catch (const std::exception& error) {
        Engine::Debug::LogException(error);
        Engine::Application::QuitWithError(std::string("The saga map could not be built: ") + error.what());
        return;
    }
    // A map bound before the scene was there is bound now.
    if (activeMap != nullptr)
        BindActiveMap();
}

// Each part takes references to those made before it, so the order is views, controller, UI
// controller, camera tracker, animations. The Initialize calls come after all of them exist and
// the map has been hidden.
void SagaMapManager::Build(Engine::Scene& scene) {
    if (!model)
        throw Quorvane::InvalidOperationException("The saga map's scene loaded before its model was made.");
    sagaMapScene = &scene;
    Engine::Transform* rootTransform = SceneExtensions::FindRootObjectOfType<Engine::Transform>(scene);
    if (rootTransform == nullptr)
        throw Quorvane::InvalidOperationException("The scene \"SagaMap\" has no root object.");
    sceneRoot = rootTransform->GetGameObject();
    // The camera tracker and the animations run on this host of the map's own, which Dispose
    // destroys.
    coroutineRunner = rootTransform->GetGameObject()->AddComponent<::CoroutineRunner>();
    auto* mapView = SceneExtensions::FindRootObjectOfType<SagaMapView>(scene);
    auto* mapUIView = SceneExtensions::FindRootObjectOfType<SagaMapUIView>(scene);
    auto* drag = SceneExtensions::FindRootObjectOfType<::CameraDrag>(scene);
    // All three are checked before any is stored, so a scene lacking one leaves the fields unset.
    if (mapView == nullptr || mapUIView == nullptr || drag == nullptr) {
        throw Quorvane::InvalidOperationException(
            "The scene \"SagaMap\" needs a SagaMapView, a SagaMapUIView and a CameraDrag.");
    }
    view = mapView;
    uiView = mapUIView;
    // Camera() reads this field, so it has to be set before the restaurant controller below asks
    // for the camera.
    cameraDrag = drag;
    uiView->SetCamera(drag->Camera());
    controller = std::make_unique<SagaMapController>(*model, *view, stageManager,
                                                     restaurantManagerSettings.Restaurants(), sfx);
    controller->OnRestaurantStageUnlocked().Add(this, &SagaMapManager::PlayRestaurantUnlockAnimation);
    IRestaurantManagerUIView* widget = uiView->ProgressWidget();
    if (widget == nullptr)
        throw Quorvane::InvalidOperationException("The saga map's screen has no progress widget.");
    UIParticlesManager* particles = uiManager.Particles();
    SagaMapUIController::Parts parts;
    parts.restaurantManager = RestaurantManagerUIControllerFactory::Create(
        model->RestaurantManager(), view->RestaurantManager(), *widget, stageManager,
        particles != nullptr ? particles->StageCompletion() : nullptr, sfx, Camera(),
        upgradableEntityManagerModel);
    parts.unlockableRestaurantView = &persistentUI.UnlockableRestaurantUIView();
    if (Engine::RectTransform* topBar = persistentUI.TopBar())
        parts.topBar = topBar->GetGameObject()->GetComponent<TopBarUIView>();
    parts.stageManagerUI = StageManagerUIControllerFactory::Create(
        stageManager, StageManagerUIViewFactory::CreateLazy(persistentUI.PopupsContainer()),
        model->RestaurantManager());
    parts.energyController = CreateEnergyController();
    parts.waitingFeedback = uiManager.IAPWaitingFeedback();
    parts.popupBundle = &persistentUI.PopupBundle();
    uiController = std::make_unique<SagaMapUIController>(*model, *uiView, std::move(parts));
    cameraTracker = std::make_unique<SagaMapCameraTracker>(*drag, uiController->RestaurantManager(),
                                                           restaurantManagerSettings.Restaurants(), *view,
                                                           coroutineRunner.Get());
    // The indicator belongs to the tracker, and the tracker needs the UI controller to be
    // constructed, so the two are joined afterwards.
    uiController->CreateUpgradeIndicator(cameraTracker->UpgradeIndicatorUI());
    animationOrchestrator = std::make_unique<SagaMapAnimationOrchestrator>(
        *drag, view->CameraBounds(), uiManager.FullscreenRaycastBlocker(), *controller, *uiController, *view,
        coroutineRunner.Get(), sfx, &persistentUI.SettingsButton());
    // A pause may have been asked for before the orchestrator existed; the flag carries that
    // request over.
    if (animationsPaused)
        animationOrchestrator->PauseAnimations();
    BuildCurrencyCounters();
    drag->SetBounds(&view->CameraBounds());
    // The mask must be read before DisableSagaMap sets it to 0. A mask of 5, for example, is
    // stored here, becomes 0 on closing and 5 again on opening; read after the closing, 0 would be
    // stored and the reopened map would draw nothing.
    if (Engine::Camera* camera = Camera())
        cameraInitialCullingMask = camera->CullingMask();
    // Whatever state the scene was saved in, the map starts closed and is shown when the model
    // asks for it.
    DisableSagaMap();
    model->Initialize();
    uiController->Initialize();
    controller->Initialize();
    cameraTracker->Initialize();
    animationOrchestrator->AddListeners();
    SetupCamera();
}

// Gives null when the view or one of the three energy models is absent, and the map then runs
// without an energy counter. The models are read once, during Build, so ones supplied later have
// no effect.
std::unique_ptr<EnergyUIController> SagaMapManager::CreateEnergyController() {
    ::EnergyUIView* energyView = uiView->EnergyView();
    if (energyView == nullptr || hudModels.energy == nullptr || hudModels.energyRewardAd == nullptr ||
        hudModels.energyHardCurrency == nullptr)
        return nullptr;
    return std::make_unique<EnergyUIController>(*hudModels.energy, *hudModels.energyRewardAd,
                                                *hudModels.energyHardCurrency, *energyView,
                                                persistentUI.EnergyPopup());
}

// First gives the particle effects their targets, which works without wallets, then makes the
// counters, which need them. A missing effect or view skips just its own part.
void SagaMapManager::BuildCurrencyCounters() {
    UIParticlesManager* particles = uiManager.Particles();
    UIParticles* coins = particles != nullptr ? particles->SoftCurrency() : nullptr;
    UIParticles* gems = particles != nullptr ? particles->HardCurrency() : nullptr;
    SoftCurrencyUIView* coinView = uiView->SoftCurrencyWallet();
    HardCurrencyUIView* gemView = uiView->HardCurrencyWallet();
    if (auto* soft = coins != nullptr ? coins->GetComponent<SoftCurrencyParticles>() : nullptr) {
        // The particles belong to the UI manager and not to this scene, so the counter is held
        // weakly and the lookup gives null once it is destroyed.
        Engine::Weak<SoftCurrencyUIView> counter = coinView;
        // A lookup may be called after this manager has gone; the expired token stops it before it
        // touches the manager.
        std::weak_ptr<int> alive = life;
        soft->SetLookups(
            [counter] { return counter ? counter->ParticlePivot() : nullptr; },
            [this, alive]() -> Engine::Transform* { return alive.expired() ? nullptr : StageCoinPivot(); });
        soft->SetSoundEffects(&sfx);
        soft->SetGameContextProvider(GameSession::Current());
        // Refreshed last, when the lookups and the context provider it may need are in place.
        soft->RefreshDestination();
    }
    if (auto* hard = gems != nullptr ? gems->GetComponent<HardCurrencyParticles>() : nullptr) {
        Engine::Weak<HardCurrencyUIView> counter = gemView;
        hard->SetLookup([counter] { return counter ? counter->ParticlePivot() : nullptr; });
        hard->SetSoundEffects(&sfx);
    }
    UIParticles* questPoints = particles != nullptr ? particles->QuestProgress() : nullptr;
    if (auto* points =
            questPoints != nullptr ? questPoints->GetComponent<ObjectivePointsParticles>() : nullptr) {
        std::weak_ptr<int> alive = life;
        // The target sits on the active map's screen, which changes with the map, so it is found
        // at each call instead of being captured.
        points->SetLookup(
            [this, alive]() -> Engine::Transform* { return alive.expired() ? nullptr : QuestWidgetPivot(); });
        points->SetSoundEffects(&sfx);
    }
    if (hudModels.wallets == nullptr)
        return;
    if (coinView != nullptr) {
        // The counter shows the wallet of Restaurant1 whichever map is active, because that one
        // wallet pays for every restaurant.
        softCurrencyController = std::make_unique<SoftCurrencyUIController>(
            GameSession::DefaultId(), *hudModels.wallets, *coinView, coins);
    }
    if (gemView != nullptr && shopModel != nullptr) {
        hardCurrencyController =
            std::make_unique<HardCurrencyUIController>(hudModels.wallets->HardCurrencyWallet(), *gemView,
                                                       uiView->InsufficientHCPopup(), gems, *shopModel);
    }
}

// Null when a link is missing, for instance before the first map is set.
Engine::Transform* SagaMapManager::QuestWidgetPivot() const {
    MapUIView* mapUI = activeMap != nullptr ? activeMap->UIView() : nullptr;
    QuestManagerTopBarUIView* widget = mapUI != nullptr ? mapUI->QuestsTopBar() : nullptr;
    return widget != nullptr ? widget->ParticlesPivot() : nullptr;
}

Engine::Transform* SagaMapManager::StageCoinPivot() const {
    MapUIView* mapUI = activeMap != nullptr ? activeMap->UIView() : nullptr;
    StageProgressUIView* progress = mapUI != nullptr ? mapUI->StageProgress() : nullptr;
    return progress != nullptr ? progress->ParticlePivot() : nullptr;
}

// Moves the drag to the depth of the next stage. An index outside the list leaves the camera where
// it is: with 5 stages, 0 to 4 move it, while -1 and 5 do not.
void SagaMapManager::SetupCamera() {
    ::CameraDrag* drag = cameraDrag.Get();
    const auto& stages = view->Stages();
    const int next = stageManager.NextStageIndex();
    if (drag == nullptr || next < 0 || next >= static_cast<int>(stages.size()))
        return;
    const Engine::Vector3 at = drag->GetTransform()->Position();
    // Just z is taken from the stage: a drag at (2, 10, 0) and a stage at z 35 give (2, 10, 35).
    drag->SetPosition({at.x, at.y, stages[static_cast<std::size_t>(next)]->Position().z}, true);
}

// Before the scene has loaded the map is merely remembered, and the latest one is bound after the
// load. The pointer is not owned and the particle lookups read it too, so the map must stay valid
// until it is replaced or this manager is disposed.
void SagaMapManager::UpdateActiveMap(IMapManager& mapManager) {
    activeMap = &mapManager;
    StartupJournal::Record("SagaMapManager.UpdateActiveMap");
    if (Loaded())
        BindActiveMap();
}

void SagaMapManager::BindActiveMap() {
    // Needs an active map and a built scene. A map without a model is left unbound and does not
    // use up the first initialization.
    IMapModel* mapModel = activeMap->Model();
    if (mapModel == nullptr)
        return;
    model->UpdateActiveMap(*mapModel);
    if (MapUIController* mapUI = activeMap->UIController()) {
        // A map built before the scene had loaded gets its bar and menu on the map's screen now.
        mapUI->AttachSagaMapUI(*uiView);
        // The bottom bar is read after the attachment above, since that call may be what creates
        // it.
        uiController->UpdateActiveMap(*mapModel, mapUI->MapUIView(), mapUI->BottomBar());
    }
    cameraTracker->UpdateActiveUpgradeManager(&mapModel->UpgradeManager());
    // What follows happens for the first map bound with a model; later maps are bound without
    // opening the saga map.
    if (!firstInitialization)
        return;
    // Cleared before the tutorial is asked, so completing the tutorial later does not open the map
    // from here.
    firstInitialization = false;
    if (tutorialModel != nullptr && tutorialModel->IsFirstStageTutorialCompleted()) {
        // The loading screen lifts its own fade: the first opening must not cut that fade short.
        openingAtStart = true;
        model->OpenSagaMap();
        // The flag covers that single call, so later openings fade as usual.
        openingAtStart = false;
    }
}

// Handles the model's open event. Normally the animations start from the fade's callback; at the
// start of the session there is no fade, so they start at the end of this method, once the map is
// active.
void SagaMapManager::OpenSagaMap() {
    if (!openingAtStart) {
        // The fade is not owned here and may finish after Dispose, so its callback checks the
        // token first.
        std::weak_ptr<int> alive = life;
        fadeToBlackSceneTransition.FadeOut(0.0f, [this, alive] {
            if (!alive.expired())
                PlaySagaMapAnimations();
        });
    }
    ActivateSagaMap();
    // Raised after the activation, so listeners already find the map open.
    sagaMapOpenStarted.Invoke();
    if (activeMap != nullptr && activeMap->Model() != nullptr)
        activeMap->Model()->BottomBar().EvaluateNotifications();
    // The UI gets its new camera before the particles are refreshed, the same order as on closing.
    uiManager.SetCamera(cameraDrag.Get());
    if (UIParticlesManager* particles = uiManager.Particles())
        particles->RefreshParticleSystems();
    if (openingAtStart)
        PlaySagaMapAnimations();
}

// Without an orchestrator the end is reported at once, so the tracker and the waiting popups are
// not held up.
void SagaMapManager::PlaySagaMapAnimations() {
    if (animationOrchestrator)
        animationOrchestrator->PlayAnimations([this] { OnAnimationsFinished(); });
    else
        OnAnimationsFinished();
}

// Needs the orchestrator, which Build makes before it initializes the controller that raises this
// event. It ends like an opening, so the tracker is activated and popups are triggered again.
void SagaMapManager::PlayRestaurantUnlockAnimation(ISagaStageController* stage) {
    animationOrchestrator->PlayRestaurantUnlockAnimations(stage, [this] { OnAnimationsFinished(); });
}

void SagaMapManager::OnAnimationsFinished() {
    // An end reached during a pause is noted, not lost. Two such ends leave one flag and so give
    // one finish on resuming.
    if (animationsPaused) {
        animationsEndPending = true;
        return;
    }
    if (cameraTracker)
        cameraTracker->Activate();
    sagaMapAnimationsFinished.Invoke();
    // Popups come last, after the listeners of the finished event have been told.
    popupManager.TriggerPopups();
}

void SagaMapManager::PauseAnimations() {
    animationsPaused = true;
    // The sequence itself waits too, before it blocks, moves or hides anything: a held end alone would
    // let the map play under a line that is waiting for its tap.
    if (animationOrchestrator)
        animationOrchestrator->PauseAnimations();
}

void SagaMapManager::ResumeAnimations() {
    // Cleared first, because OnAnimationsFinished would otherwise just note the end again.
    animationsPaused = false;
    if (animationOrchestrator)
        animationOrchestrator->ResumeAnimations();
    if (!animationsEndPending)
        return;
    // Cleared before the call, so a listener that pauses again can have a new end recorded.
    animationsEndPending = false;
    OnAnimationsFinished();
}

// Does nothing when the map is already closed or no session is current.
void SagaMapManager::CloseSagaMap() {
    if (GameSession::Current() == nullptr || !IsOpen())
        return;
    // No callback is passed: the switch to the main scene is made below without waiting for the
    // fade.
    fadeToBlackSceneTransition.FadeOut(0.0f, nullptr);
    if (uiController)
        uiController->RestaurantManager().UpdateDisplayedRestaurant();
    if (cameraTracker)
        cameraTracker->Deactivate();
    DisableSagaMap();
    // Raised after the switch, so listeners already find the map closed.
    sagaMapClose.Invoke();
}

void SagaMapManager::ActivateSagaMap() {
    // The active scene, root, drag and camera mask set here are the ones DisableSagaMap reverses,
    // so a change to one method usually needs its counterpart in the other.
    Engine::SceneManager::SetActiveScene(sagaMapScene);
    if (Engine::GameObject* root = sceneRoot.Get())
        root->SetActive(true);
    cameraManager.EnableDrag();
    SetSagaMapCameraEnabled(true);
}

// Build calls this too, before the first opening, so it must work on a map that was never shown.
void SagaMapManager::DisableSagaMap() {
    SetSagaMapCameraEnabled(false);
    if (Engine::GameObject* root = sceneRoot.Get())
        root->SetActive(false);
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByName(SceneNames::Main));
    cameraManager.DisableDrag();
    // The UI leaves the map's camera, which now draws nothing, for the one remembered at
    // construction.
    uiManager.SetCamera(mainCamera);
    if (UIParticlesManager* particles = uiManager.Particles())
        particles->RefreshParticleSystems();
}

// An open saga map is enough; otherwise the stage manager decides.
bool SagaMapManager::CanShowCloudSaveConflictPopup() const {
    return IsOpen() || stageManager.CanShowCloudSaveConflictPopup();
}

// Cuts the incoming events first, so that nothing disposed below calls back into this manager,
// then disposes the parts. The objects themselves are freed with the manager.
void SagaMapManager::Dispose() {
    if (disposed)
        return;
    disposed = true;
    // From here on the guarded callbacks do nothing or give null.
    life.reset();
    // Still listening means the scene has not arrived; a handler left behind would be called on a
    // manager that may be gone.
    if (listening)
        Engine::SceneManager::SceneLoaded().Remove(this, &SagaMapManager::HandleSceneLoaded);
    listening = false;
    if (model) {
        model->OnOpenSagaMap().Remove(this, &SagaMapManager::OpenSagaMap);
        model->OnCloseSagaMap().Remove(this, &SagaMapManager::CloseSagaMap);
    }
    if (controller)
        controller->OnRestaurantStageUnlocked().Remove(this, &SagaMapManager::PlayRestaurantUnlockAnimation);
    // The sequence goes first: one stopped half-way gives the touches and the back key back.
    if (animationOrchestrator)
        animationOrchestrator->Dispose();
    if (uiController)
        uiController->Dispose();
    if (softCurrencyController)
        softCurrencyController->Dispose();
    if (hardCurrencyController)
        hardCurrencyController->Dispose();
    if (controller)
        controller->Dispose();
    // The model goes after the controllers that were built on it.
    if (model)
        model->Dispose();
    if (cameraTracker)
        cameraTracker->Dispose();
    // Destroyed after the animations and the tracker that run on it. The reference is weak, so it
    // is null if the scene has already taken the host along.
    if (::CoroutineRunner* runner = coroutineRunner.Get())
        Engine::GameObject::DestroyImmediate(runner);
    coroutineRunner = nullptr;
    StartupJournal::Record("SagaMapManager.Dispose");
}
