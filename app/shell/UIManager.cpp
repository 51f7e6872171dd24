/*
 * Creates the session's UI roots from registered templates, then builds the controllers that drive
 * them. The roots belong to the scene and are held weakly, so code that uses them later checks
 * that they still exist; the models and controllers are owned here. CreateModels and CreateViews
 * supply what CreateControllers requires, and SetCamera affects only roots that exist when it is
 * called.
 */
#include "app/shell/UIManager.h"

#include "app/shell/PersistentUIController.h"
#include "app/shell/PersistentUIView.h"
#include "common/shell/FadeToBlackSceneTransition.h"
#include "common/shell/IAPWaitingFeedbackUIView.h"
#include "common/shell/LazySceneView.h"
#include "common/shell/SceneTransitionsManager.h"
#include "common/stage/IStageManagerModel.h"
#include "economy/rewards/EarnedItemController.h"
#include "economy/rewards/EarnedItemViewFactory.h"
#include "economy/rewards/ItemEarnedController.h"
#include "economy/rewards/ItemEarnedModel.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/core/Exceptions.h"
#include "monetization/ads/placements/IRandomRewardModel.h"
#include "monetization/store/products/IQuorvaneStoreListener.h"
#include "online/auth/FirebaseAuthHandler.h"
#include "online/auth/UserAuthHandler.h"
#include "online/notifications/ILocalNotificationPopupModel.h"
#include "settings/rate_us/IRateUsModel.h"
#include "ui/kit/particles/UIParticlesManager.h"
#include "ui/shell/BlackOverlayManager.h"
#include "ui/shell/CloseableUIManager.h"
#include "ui/shell/FullscreenRaycastBlocker.h"
#include "world/companion/ICompanionModel.h"
#include "world/saga_map/ISagaMapManager.h"

UIManager::UIManager() = default;

UIManager::~UIManager() {
    // Covers a session that never called Dispose. The members then go in reverse order of
    // declaration, so the item-earned controller is destroyed before the controllers and the queue
    // it was given.
    Dispose();
}

void UIManager::CreateModels() {
    itemEarnedFeedback = std::make_unique<::ItemEarnedModel>();
    StartupJournal::Record("ItemEarnedModel");
}

// Throws if the root object has no T, and destroys the new instance first so that a failed call
// leaves nothing behind in the scene.
template <class T>
T* UIManager::InstantiateView(const std::string& path, Engine::Transform* parent) {
    Engine::GameObject* made = Engine::Resources::Instantiate(path, parent);
    T* view = made->GetComponent<T>();
    if (view == nullptr) {
        Engine::GameObject::Destroy(made);
        throw Quorvane::InvalidOperationException("The template \"" + path + "\" lacks its component.");
    }
    return view;
}

void UIManager::CreateViews(Engine::Transform* parent) {
    // Made before the other roots, so the screen is already black while they are being built.
    SceneTransitionsManager* transitions =
        InstantiateView<SceneTransitionsManager>(SCENE_TRANSITIONS_PATH, parent);
    sceneTransitions = transitions;
    // The session starts behind black; the first map to be ready fades it out.
    transitions->FadeToBlackSceneTransition().SetBlackScreen(true);
    overlayManager = InstantiateView<BlackOverlayManager>(OVERLAY_MANAGER_PATH, parent);
    closeableManager = InstantiateView<::CloseableUIManager>(CLOSEABLE_MANAGER_PATH, parent);
    ::PersistentUIView* hud = InstantiateView<::PersistentUIView>(PERSISTENT_UI_PATH, parent);
    persistentUIView = hud;
    hud->Initialize();
    particles = InstantiateView<UIParticlesManager>(PARTICLES_PATH, parent);
    raycastBlocker = InstantiateView<::FullscreenRaycastBlocker>(RAYCAST_BLOCKER_PATH, parent);
    waitingFeedback = LazySceneView<IIAPWaitingFeedbackUIView, IAPWaitingFeedbackUIView>::FromTemplate(
        IAP_WAITING_FEEDBACK_PATH, hud->FeedbackContainer());
}

// A root that is not yet made, or already destroyed, is skipped silently, so a call before
// CreateViews has no effect.
void UIManager::SetCamera(ICamera* camera) {
    if (::PersistentUIView* hud = persistentUIView.Get())
        hud->SetCamera(camera);
    if (UIParticlesManager* layer = particles.Get())
        layer->SetCamera(camera);
    if (SceneTransitionsManager* transitions = sceneTransitions.Get())
        transitions->SetCamera(camera);
}

void UIManager::CreateControllers(IGameSettingsModel& playerOptions, const UIControllerDependencies& deps) {
    ::PersistentUIView* hud = persistentUIView.Get();
    // The HUD is held weakly, so this also catches one that was created and has since been
    // destroyed.
    if (hud == nullptr || waitingFeedback == nullptr || itemEarnedFeedback == nullptr)
        throw Quorvane::InvalidOperationException(
            "The HUD's controllers need the UI manager's models and views.");
    persistentUIController = std::make_unique<::PersistentUIController>(PersistentUIDependencies{
        .view = *hud,
        .playerOptions = playerOptions,
        .IAPWaitingFeedbackUI = *waitingFeedback,
        .models = deps,
    });

    Engine::Transform* feedback = hud->FeedbackContainer();
    auto earnedItems =
        [&](std::unique_ptr<Quorvane::Lazy::ILazy<IEarnedItemView>> view) -> IEarnedItemController& {
        // The vector stores pointers, so when it grows only they move; the references returned for
        // earlier controllers stay valid.
        auto& made = *earnedItemControllers.emplace_back(
            std::make_unique<::EarnedItemController>(std::move(view), deps.sfx));
        StartupJournal::Record("EarnedItemController");
        return made;
    };
    // Currency and inventory use the same kind of view, but each gets its own lazy instance and
    // controller, so they share no view state. The argument order below decides which controller
    // serves which kind of item.
    auto& currency = earnedItems(::EarnedItemViewFactory::CreateDefaultViewLazy(feedback));
    auto& calendar = earnedItems(::EarnedItemViewFactory::CreateCalendarViewLazy(feedback));
    auto& inventory = earnedItems(::EarnedItemViewFactory::CreateDefaultViewLazy(feedback));
    itemEarnedController =
        std::make_unique<::ItemEarnedController>(*itemEarnedFeedback, currency, calendar, inventory);
    StartupJournal::Record("ItemEarnedController");
}

void UIManager::Dispose() {
    if (disposed)
        return;
    // Set before the work starts, so a nested call, or the destructor after an explicit Dispose,
    // returns at once.
    disposed = true;
    if (::PersistentUIView* hud = persistentUIView.Get())
        hud->Dispose();
    if (UIParticlesManager* layer = particles.Get())
        layer->Dispose();
    if (SceneTransitionsManager* transitions = sceneTransitions.Get())
        transitions->Dispose();
    // Null when the session ended before CreateControllers ran.
    if (persistentUIController)
        persistentUIController->Dispose();
}
