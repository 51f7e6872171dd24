#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "service/stage/IStageManagerMapModel.h"
#include "world/saga_map/ISagaMapManager.h"

class CoroutineRunner;
class HardCurrencyUIController;
class IEnergyHardCurrencyModel;
class IEnergyModel;
class IEnergyRewardAdModel;
class IWalletsProvider;
class SoftCurrencyUIController;
class FadeToBlackSceneTransition;
class IAnalyticsManager;
class ICamera;
class ICameraManager;
class IIAPManagerModel;
class IPopupManagerModel;
class IRestaurantManagerSettings;
class ISoundEffectsModel;
class IRestaurantUpgradablesModel;
class PersistentUIView;
class UIManager;
struct RestaurantManagerData;
class EnergyUIController;
namespace Engine {
class GameObject;
class Transform;
class Scene;
enum class LoadSceneMode;
}  // namespace Engine
class ISagaStageController;

/// The saga map of the session: loads the scene "SagaMap" once, builds its path and screen when it has
/// loaded, shows it while the map is open and hides it while a stage is played. The scene is never
/// unloaded.
class SagaMapManager final : public ISagaMapManager {
public:
    /// What the screen's counters show: the wallets, and the energy with its two refills.
    struct HudModels {
        IWalletsProvider* wallets = nullptr;
        IEnergyModel* energy = nullptr;
        IEnergyRewardAdModel* energyRewardAd = nullptr;
        IEnergyHardCurrencyModel* energyHardCurrency = nullptr;
    };

    SagaMapManager(RestaurantManagerData* restaurantManagerData, ICameraManager& cameraManager,
                   IStageManagerMapModel& stageManager, PersistentUIView& persistentUI,
                   IRestaurantManagerSettings& restaurantManagerSettings, IAnalyticsManager& analyticsManager,
                   FadeToBlackSceneTransition& fadeToBlackSceneTransition,
                   IRestaurantUpgradablesModel& upgradableEntityManagerModel,
                   IPopupManagerModel& popupManager, ISoundEffectsModel& sfx, UIManager& uiManager,
                   IIAPManagerModel& iapManager);
    ~SagaMapManager() override;
    SagaMapManager(const SagaMapManager&) = delete;
    SagaMapManager& operator=(const SagaMapManager&) = delete;

    ISagaMapView* View() const override { return view; }
    ISagaMapUIView* UIView() const override { return uiView; }
    ISagaMapModel* Model() const override { return model.get(); }
    ISagaMapController* Controller() const override { return controller.get(); }
    ISagaMapUIController* UIController() const override { return uiController.get(); }
    ::CameraDrag* CameraDrag() const override { return cameraDrag.Get(); }
    Engine::Camera* Camera() const override;
    bool IsOpen() const override;
    bool SagaMapCameraEnabled() const override;
    void SetSagaMapCameraEnabled(bool enabled) override;
    IStageManagerModel& StageManager() const override { return stageManager; }
    SagaMapAnimationOrchestrator* AnimationOrchestrator() const override {
        return animationOrchestrator.get();
    }
    SagaMapCameraTracker* CameraTracker() const override { return cameraTracker.get(); }
    Engine::Event<>& OnSagaMapClose() override { return sagaMapClose; }
    Engine::Event<>& OnSagaMapOpenStarted() override { return sagaMapOpenStarted; }
    Engine::Event<>& OnSagaMapAnimationsFinished() override { return sagaMapAnimationsFinished; }
    void LoadAndInitializeSagaMap() override;
    void CreateModel(ITutorialModel& tutorialModel, IToastModel& toastModel,
                     ILimitedTimeBundleSettings& bundleSettings, ShopData* data,
                     IDateTimeProvider& dateTimeProvider, ICoroutineRunner* runner,
                     IShopModel& shopModel) override;
    /// Points the saga map at the active map; before the scene has loaded, the binding waits for it.
    void UpdateActiveMap(IMapManager& mapManager);
    bool CanShowCloudSaveConflictPopup() const override;
    void PauseAnimations() override;
    void ResumeAnimations() override;
    void Dispose() override;

    /// Hands over the models of the screen's counters; given before the scene has loaded, they are built
    /// with the screen (a screen built without them has no counters).
    void SetHudModels(const HudModels& models) { hudModels = models; }
    /// The coin and gem counters' controllers; null before the screen is built.
    SoftCurrencyUIController* SoftCurrencyController() const { return softCurrencyController.get(); }
    HardCurrencyUIController* HardCurrencyController() const { return hardCurrencyController.get(); }

    /// The scene has loaded and everything on it is built.
    bool Loaded() const { return sceneRoot.Get() != nullptr && controller != nullptr; }

private:
    void HandleSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode mode);
    void Build(Engine::Scene& scene);
    void OpenSagaMap();
    void CloseSagaMap();
    void ActivateSagaMap();
    void DisableSagaMap();
    void BindActiveMap();
    void SetupCamera();
    /// The coin and gem counters, and where their reward icons and the quest points land.
    void BuildCurrencyCounters();
    std::unique_ptr<EnergyUIController> CreateEnergyController();
    /// The landing point of coins during a stage: the active map's progress view.
    Engine::Transform* StageCoinPivot() const;
    /// Where quest points land: the pivot of the quest widget on the active map's screen.
    Engine::Transform* QuestWidgetPivot() const;
    void OnAnimationsFinished();
    void PlaySagaMapAnimations();
    void PlayRestaurantUnlockAnimation(ISagaStageController* stage);

    Engine::Event<> sagaMapClose;
    Engine::Event<> sagaMapOpenStarted;
    Engine::Event<> sagaMapAnimationsFinished;
    ISagaMapView* view = nullptr;
    ISagaMapUIView* uiView = nullptr;
    std::unique_ptr<ISagaMapModel> model;
    std::unique_ptr<ISagaMapController> controller;
    std::unique_ptr<ISagaMapUIController> uiController;
    std::unique_ptr<SagaMapCameraTracker> cameraTracker;
    std::unique_ptr<SagaMapAnimationOrchestrator> animationOrchestrator;
    std::unique_ptr<SoftCurrencyUIController> softCurrencyController;
    std::unique_ptr<HardCurrencyUIController> hardCurrencyController;
    HudModels hudModels;
    IShopModel* shopModel = nullptr;
    Engine::Weak<::CameraDrag> cameraDrag;
    Engine::Weak<::CoroutineRunner> coroutineRunner;
    RestaurantManagerData* restaurantManagerData;
    IRestaurantManagerSettings& restaurantManagerSettings;
    IRestaurantUpgradablesModel& upgradableEntityManagerModel;
    ICameraManager& cameraManager;
    PersistentUIView& persistentUI;
    IAnalyticsManager& analyticsManager;
    IStageManagerMapModel& stageManager;
    FadeToBlackSceneTransition& fadeToBlackSceneTransition;
    IPopupManagerModel& popupManager;
    ISoundEffectsModel& sfx;
    UIManager& uiManager;
    IIAPManagerModel& iapManager;
    ITutorialModel* tutorialModel = nullptr;
    IMapManager* activeMap = nullptr;
    ICamera* mainCamera = nullptr;
    Engine::Weak<Engine::GameObject> sceneRoot;
    Engine::Scene* sagaMapScene = nullptr;
    int cameraInitialCullingMask = -1;
    bool firstInitialization = true;
    bool openingAtStart = false;
    bool animationsPaused = false;
    /// The sequence ended while held back.
    bool animationsEndPending = false;
    bool listening = false;
    bool disposed = false;
    // A fade may end after the manager is gone.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};
