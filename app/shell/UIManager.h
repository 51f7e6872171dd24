#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/shell/PersistentUIView.h"
#include "app/shell/UIControllerDependencies.h"
#include "common/audio/ISoundEffectsModel.h"
#include "common/options/IGameSettingsModel.h"
#include "common/shell/FadeToBlackSceneTransition.h"
#include "common/shell/IIAPWaitingFeedbackUIView.h"
#include "common/stage/IStageManagerModel.h"
#include "economy/rewards/IEarnedItemController.h"
#include "economy/rewards/IItemEarnedController.h"
#include "economy/rewards/IItemEarnedModel.h"
#include "engine/core/Object.h"
#include "foundation/lazy/ILazy.h"
#include "monetization/ads/placements/IRandomRewardModel.h"
#include "monetization/store/products/IQuorvaneStoreListener.h"
#include "online/auth/FirebaseAuthHandler.h"
#include "online/auth/UserAuthHandler.h"
#include "online/notifications/ILocalNotificationPopupModel.h"
#include "settings/rate_us/IRateUsModel.h"
#include "ui/shell/UITagManager.h"
#include "world/companion/ICompanionModel.h"
#include "world/saga_map/ISagaMapManager.h"

namespace Engine {
class Transform;
}
class BlackOverlayManager;
class CloseableUIManager;
class FullscreenRaycastBlocker;
class ICamera;
class IGameSettingsModel;
class IPauseHandlerModel;
class ISoundEffectsModel;
class IDeveloperSettings;
class FadeToBlackSceneTransition;
class PersistentUIController;
class PersistentUIView;
class SceneTransitionsManager;
class UIParticlesManager;

/// The session's owner of the UI roots. The session asks it, in steps, for its models, its views
/// (the scene transitions, the overlay, the screen stack, the HUD, the reward particles and the input
/// blocker, each instantiated from its template), the camera of its camera-bound roots and its
/// controllers, and disposes it first when it ends. Every getter is null until its step has run, and
/// the views read as null once their objects are destroyed.
class UIManager {
public:
    static constexpr const char* SCENE_TRANSITIONS_PATH = "SceneTransitionsManager";
    static constexpr const char* OVERLAY_MANAGER_PATH = "OverlayManager";
    static constexpr const char* CLOSEABLE_MANAGER_PATH = "UI/CloseableUIManager";
    static constexpr const char* PERSISTENT_UI_PATH = "UI/PersistentUI";
    static constexpr const char* PARTICLES_PATH = "UI/UIParticlesManager";
    static constexpr const char* RAYCAST_BLOCKER_PATH = "UI/FullscreenRaycastBlocker";
    static constexpr const char* IAP_WAITING_FEEDBACK_PATH = "IAPWaitingFeedback";

    /// Makes the tag registry.
    UIManager();
    ~UIManager();
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    /// Makes the item-earned queue.
    void CreateModels();
    /// Instantiates the UI roots under `parent` in their fixed order and makes the screen black at
    /// once; the purchase-waiting overlay is made on first use, under the HUD's feedback container.
    /// A template without its component is an InvalidOperationException naming the path.
    void CreateViews(Engine::Transform* parent);
    /// Binds the HUD, the particle layer and the scene transitions, in that order, to the camera.
    void SetCamera(ICamera* camera);
    /// Builds the HUD's controllers over the process's player options, then the item-earned
    /// feedback. Needs CreateModels and CreateViews first (else InvalidOperationException).
    void CreateControllers(IGameSettingsModel& playerOptions, const UIControllerDependencies& deps);
    /// Lets the HUD, the particle layer and the scene transitions go of the camera, then disposes
    /// the HUD's controllers. Once only.
    void Dispose();

    ::CloseableUIManager* CloseableManager() const { return closeableManager.Get(); }
    BlackOverlayManager* OverlayManager() const { return overlayManager.Get(); }
    ::PersistentUIView* PersistentUIView() const { return persistentUIView.Get(); }
    ::PersistentUIController* PersistentUIController() const { return persistentUIController.get(); }
    UIParticlesManager* Particles() const { return particles.Get(); }
    ::FullscreenRaycastBlocker* FullscreenRaycastBlocker() const { return raycastBlocker.Get(); }
    SceneTransitionsManager* SceneTransitions() const { return sceneTransitions.Get(); }
    /// The purchase-waiting overlay, made on first use; null before CreateViews.
    Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>* IAPWaitingFeedback() const {
        return waitingFeedback.get();
    }
    /// The queue of item-earned popups; null before CreateModels.
    IItemEarnedModel* ItemEarnedFeedback() const { return itemEarnedFeedback.get(); }
    UITagManager& TagManager() { return tagManager; }

private:
    template <class T>
    static T* InstantiateView(const std::string& path, Engine::Transform* parent);

    UITagManager tagManager;
    std::unique_ptr<IItemEarnedModel> itemEarnedFeedback;
    Engine::Weak<SceneTransitionsManager> sceneTransitions;
    Engine::Weak<BlackOverlayManager> overlayManager;
    Engine::Weak<::CloseableUIManager> closeableManager;
    Engine::Weak<::PersistentUIView> persistentUIView;
    Engine::Weak<UIParticlesManager> particles;
    Engine::Weak<::FullscreenRaycastBlocker> raycastBlocker;
    std::unique_ptr<Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>> waitingFeedback;
    std::unique_ptr<::PersistentUIController> persistentUIController;
    // The item-earned controllers live through the router's subscriptions; they are kept here only
    // so that they go with the session.
    std::vector<std::unique_ptr<IEarnedItemController>> earnedItemControllers;
    std::unique_ptr<IItemEarnedController> itemEarnedController;
    bool disposed = false;
};
