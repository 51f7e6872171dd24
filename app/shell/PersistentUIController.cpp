#include "app/shell/PersistentUIController.h"

#include "app/session/PauseHandlerView.h"
#include "app/shell/PersistentUIView.h"
#include "engine/core/Object.h"

/// The pause overlay as its controller sees it: the overlay is a scene object that may be destroyed
/// with the HUD before the controllers are released, so every call checks that it is still there.
class PersistentUIController::PauseViewHandle final : public IPauseHandlerView {
public:
    explicit PauseViewHandle(PauseHandlerView& view) : view(&view) {}
    void SetActive(bool active) override {
        if (PauseHandlerView* overlay = view.Get())
            overlay->SetActive(active);
    }
    void PlayAnimation(const std::string& animation) override {
        if (PauseHandlerView* overlay = view.Get())
            overlay->PlayAnimation(animation);
    }
    Engine::Event<>& OnReadyToShowContent() override {
        PauseHandlerView* overlay = view.Get();
        return overlay != nullptr ? overlay->OnReadyToShowContent() : gone;
    }

private:
    Engine::Weak<PauseHandlerView> view;
    Engine::Event<> gone;
};

PersistentUIController::PersistentUIController(
    PersistentUIView& view, IGameSettingsModel& playerOptions, IPauseHandlerModel& pauseHandlerModel,
    StandIns::IQuorvaneStoreListener& storeListener,
    Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>& IAPWaitingFeedbackUI, ISoundEffectsModel& sfx,
    FirebaseAuthHandler& firebaseAuth, IDeveloperSettings& developerSettings,
    UserAuthHandler& userAuthHandler, StandIns::ISagaMapManager& sagaMapManager,
    StandIns::IStageManagerModel& stageManager, FadeToBlackSceneTransition& fadeToBlackSceneTransition,
    StandIns::ICompanionModel& companionModel, StandIns::RandomRewardModel& randomRewardModel,
    StandIns::IRateUsModel& rateUsModel,
    StandIns::ILocalNotificationPopupModel& localNotificationPopupModel) {
    pauseView = std::make_unique<PauseViewHandle>(view.PauseHandlerView());
    pauseHandlerController = std::make_unique<::PauseHandlerController>(pauseHandlerModel, *pauseView);

    settingsView = StandIns::SettingsUIViewFactory::CreateLazy(view.FullScreenUIContainer());
    languageView = StandIns::LanguageSelectionUIViewFactory::CreateLazy(view.PopupsContainer());
    languageController = std::make_unique<StandIns::LanguageUIController>(playerOptions, *languageView, sfx);
    settingsUI = std::make_unique<StandIns::SettingsUIController>(
        storeListener, playerOptions, view.SettingsButton(), *settingsView, IAPWaitingFeedbackUI, sfx,
        firebaseAuth, *languageController, developerSettings, userAuthHandler, pauseHandlerModel,
        sagaMapManager, stageManager, fadeToBlackSceneTransition, companionModel, rateUsModel);

    companionController =
        std::make_unique<StandIns::CompanionController>(companionModel, view.CompanionView());

    randomRewardController =
        std::make_unique<StandIns::RandomRewardController>(randomRewardModel, view.RandomReward());
    randomRewardController->Initialize();

    rateUsController = std::make_unique<StandIns::RateUsController>(rateUsModel, view.RateUsPopup());
    rateUsController->Initialize();

    localNotificationsPopupController = std::make_unique<StandIns::LocalNotificationsPopupController>(
        localNotificationPopupModel, view.LocalNotificationsPopup());
    localNotificationsPopupController->Initialize();
}

PersistentUIController::~PersistentUIController() {
    Dispose();
}

void PersistentUIController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    if (pauseHandlerController)
        pauseHandlerController->Dispose();
    if (settingsUI)
        settingsUI->Dispose();
    if (companionController)
        companionController->Dispose();
    if (randomRewardController)
        randomRewardController->Dispose();
    if (rateUsController)
        rateUsController->Dispose();
    if (localNotificationsPopupController)
        localNotificationsPopupController->Dispose();
}
