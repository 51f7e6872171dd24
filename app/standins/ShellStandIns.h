#pragma once

// Stand-ins for the screen shell until it lands: the popup arbiter, the toast channel, the black fade,
// the persistent HUD, the UI manager and the close-game popup. Each keeps only what the session calls
// and records its making and disposal in the start-up journal.

#include <functional>
#include <memory>

#include "app/standins/CameraStandIns.h"
#include "app/standins/StartupJournal.h"
#include "foundation/lazy/ILazy.h"

namespace Engine {
class Transform;
}
class IPauseHandlerModel;
class ISoundEffectsModel;
class IDeveloperSettings;
class FirebaseAuthHandler;
class UserAuthHandler;

namespace StandIns {

class ISagaMapManager;
class IStageManagerModel;
class ICompanionModel;
class RandomRewardModel;
class IRateUsModel;
class ILocalNotificationPopupModel;
class IItemEarnedModel;
class IQuorvaneStoreListener;

/// A view made on first use (on the main thread).
template <class T, class TView>
class LazyView final : public Quorvane::Lazy::ILazy<T> {
public:
    bool IsValueCreated() const override { return view != nullptr; }
    T& Value() const override {
        if (!view)
            view = std::make_unique<TView>();
        return *view;
    }

private:
    mutable std::unique_ptr<TView> view;
};

/// The arbiter that decides which popup opens next.
class IPopupManagerModel {
public:
    virtual ~IPopupManagerModel() = default;
};

class PopupManagerModel final : public IPopupManagerModel {
public:
    PopupManagerModel() { StartupJournal::Record("PopupManagerModel"); }
};

/// The channel of short messages shown above the game.
class IToastModel {
public:
    virtual ~IToastModel() = default;
};

class ToastModel final : public IToastModel {
public:
    ToastModel() { StartupJournal::Record("ToastModel"); }
};

/// The toast view of the persistent HUD.
class ToastView {};

/// Shows the toast model's messages on the toast view.
class ToastController {
public:
    ToastController(IToastModel& model, ToastView& view);
    void Dispose();
};

/// The black fade between scenes.
class FadeToBlackSceneTransition {
public:
    /// Lifts the black after `delay` seconds of real time, then calls `callback` when one is given.
    void FadeOut(float delay, std::function<void()> callback);
    /// How many fade-outs were asked for, and the delay of the last one.
    int FadeOuts() const { return fadeOuts; }
    float LastDelay() const { return lastDelay; }

private:
    int fadeOuts = 0;
    float lastDelay = 0;
};

/// The scene transitions of the UI manager.
class SceneTransitionsManager {
public:
    ::StandIns::FadeToBlackSceneTransition& FadeToBlackSceneTransition() { return fade; }

private:
    ::StandIns::FadeToBlackSceneTransition fade;
};

/// The persistent HUD: the containers of the screens, popups and toasts.
class PersistentUIView {
public:
    ::StandIns::ToastView& ToastView() { return toastView; }
    /// The parent of popups; none in this stand-in.
    Engine::Transform* PopupsContainer() const { return nullptr; }

private:
    ::StandIns::ToastView toastView;
};

/// The purchase-waiting overlay.
class IIAPWaitingFeedbackUIView {
public:
    virtual ~IIAPWaitingFeedbackUIView() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// The session's owner of the UI roots.
class UIManager {
public:
    UIManager();
    ~UIManager();
    /// Makes the item-earned queue.
    void CreateModels();
    /// The item-earned queue; null before CreateModels.
    IItemEarnedModel* ItemEarnedFeedback() const { return itemEarnedFeedback.get(); }
    /// Makes the persistent HUD, the scene transitions and the lazy waiting overlay under `parent`.
    void CreateViews(Engine::Transform* parent);
    /// Hands the game camera to the UI roots.
    void SetCamera(ICamera* camera);
    /// The persistent HUD; null before CreateViews.
    ::StandIns::PersistentUIView* PersistentUIView() const { return persistentUIView.get(); }
    /// The scene transitions; null before CreateViews.
    SceneTransitionsManager* SceneTransitions() const { return sceneTransitions.get(); }
    /// The lazily made purchase-waiting overlay; null before CreateViews.
    Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>* IAPWaitingFeedback() const {
        return waitingFeedback.get();
    }
    /// Builds the HUD's controllers.
    void CreateControllers(IPauseHandlerModel& pauseHandler, IQuorvaneStoreListener& storeListener,
                           ISoundEffectsModel& sfx, FirebaseAuthHandler& firebaseAuth,
                           IDeveloperSettings& developerSettings, UserAuthHandler& userAuthHandler,
                           ISagaMapManager& sagaMapManager, IStageManagerModel& stageManager,
                           FadeToBlackSceneTransition& fade, ICompanionModel& companion,
                           RandomRewardModel& randomReward, IRateUsModel& rateUs,
                           ILocalNotificationPopupModel& localNotificationPopup);
    void Dispose();

private:
    std::unique_ptr<IItemEarnedModel> itemEarnedFeedback;
    std::unique_ptr<::StandIns::PersistentUIView> persistentUIView;
    std::unique_ptr<SceneTransitionsManager> sceneTransitions;
    std::unique_ptr<Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>> waitingFeedback;
    ICamera* camera = nullptr;
};

/// The popup that asks before the game closes on the back key.
class CloseGamePopupManager {
public:
    CloseGamePopupManager() { StartupJournal::Record("CloseGamePopupManager"); }
    void Dispose() { StartupJournal::Record("CloseGamePopupManager.Dispose"); }
};

}  // namespace StandIns
