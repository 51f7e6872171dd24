/*
 * Builds the controllers behind the HUD's permanent views and stops them together. The build order
 * matters because later controllers take earlier objects by reference: the pause controller needs
 * the view handle, and the settings screen needs the lazy views, the language controller and the
 * account. Finished steps go into the startup journal, so its last entry tells how far building or
 * disposal came. Dispose frees no memory; the objects go when the members are destroyed.
 */
#include "app/shell/PersistentUIController.h"

#include "app/shell/PersistentUIView.h"
#include "app/shell/SettingsAccount.h"
#include "common/journal/StartupJournal.h"
#include "common/shell/PauseHandlerController.h"
#include "common/shell/PauseHandlerView.h"
#include "common/stage/IStageManagerModel.h"
#include "engine/core/Object.h"
#include "monetization/ads/placements/IRandomRewardModel.h"
#include "monetization/ads/placements/RandomRewardController.h"
#include "monetization/store/products/IQuorvaneStoreListener.h"
#include "online/auth/FirebaseAuthHandler.h"
#include "online/auth/UserAuthHandler.h"
#include "online/notifications/ILocalNotificationPopupModel.h"
#include "online/notifications/LocalNotificationsPopup.h"
#include "online/notifications/LocalNotificationsPopupController.h"
#include "settings/language/LanguageSelectionUIViewFactory.h"
#include "settings/language/LanguageUIController.h"
#include "settings/rate_us/IRateUsModel.h"
#include "settings/rate_us/RateUsController.h"
#include "settings/rate_us/RateUsPopup.h"
#include "settings/screen/SettingsUIController.h"
#include "settings/screen/SettingsUIViewFactory.h"
#include "world/companion/CompanionController.h"
#include "world/companion/CompanionView.h"
#include "world/companion/ICompanionModel.h"
#include "world/saga_map/ISagaMapManager.h"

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
    // A reference has to be returned even without an overlay, so the handle's own event, which
    // nothing raises, stands in. This gives the pause controller's Remove calls a valid target
    // after the HUD is gone.
    Engine::Event<>& OnReadyToShowContent() override {
        PauseHandlerView* overlay = view.Get();
        return overlay != nullptr ? overlay->OnReadyToShowContent() : gone;
    }

private:
    // Reads as null once the overlay is destroyed, which turns the calls above into no-ops.
    Engine::Weak<PauseHandlerView> view;
    Engine::Event<> gone;
};

// A view the HUD lacks throws from its accessor here. The destructor does not run for a
// constructor that throws, so Dispose is not called; the members built so far are released by
// their own destructors.
PersistentUIController::PersistentUIController(const PersistentUIDependencies& deps) {
    const UIControllerDependencies& models = deps.models;
    pauseView = std::make_unique<PauseViewHandle>(deps.view.PauseHandlerView());
    // The leading :: is needed because inside this class the plain name PauseHandlerController
    // means the accessor, not the type.
    pauseHandlerController = std::make_unique<::PauseHandlerController>(models.pauseHandlerModel, *pauseView);

    // Both lazy views are kept as members because the controllers below get references to them,
    // not ownership.
    settingsView = SettingsUIViewFactory::CreateLazy(deps.view.FullScreenUIContainer());
    languageView = LanguageSelectionUIViewFactory::CreateLazy(deps.view.PopupsContainer());
    languageController =
        std::make_unique<::LanguageUIController>(deps.playerOptions, *languageView, models.sfx);
    StartupJournal::Record("LanguageUIController");
    // The lambda below captures this reference, so it refers to the handler's own object and not
    // to a local that ends with the constructor. That object must live as long as the settings
    // account can call it.
    Platform::Auth::PlayGamesSim& games = models.userAuthHandler.PlayGames();
    settingsAccount =
        std::make_unique<::SettingsAccount>(models.firebaseAuthHandler, models.userAuthHandler.PlatformAuth(),
                                            [&games] { return games.ShowAchievementsUI(); });
    // Must follow the lazy views, the language controller and the account: each is dereferenced
    // here and would still be null earlier.
    settingsUI = std::make_unique<::SettingsUIController>(
        models.storeListener, deps.playerOptions, deps.view.SettingsButton(), *settingsView,
        deps.IAPWaitingFeedbackUI, models.sfx, *settingsAccount, *languageController,
        models.developerSettings, models.pauseHandlerModel, models.sagaMapManager, models.stageManager,
        models.fadeToBlackSceneTransition, models.companionModel, models.rateUsModel);
    StartupJournal::Record("SettingsUIController");

    companionController =
        std::make_unique<::CompanionController>(models.companionModel, deps.view.CompanionView());
    StartupJournal::Record("CompanionController");

    // The local keeps the concrete type for the Initialize call before the pointer narrows to
    // IDisposable. If Initialize throws, the local destroys the controller and the member stays
    // null.
    auto randomReward =
        std::make_unique<::RandomRewardController>(models.randomRewardModel, deps.view.RandomReward());
    StartupJournal::Record("RandomRewardController");
    randomReward->Initialize();
    // Building and Initialize get separate entries, so a start that stops between them can be told
    // from one that stops earlier.
    StartupJournal::Record("RandomRewardController.Initialize");
    randomRewardController = std::move(randomReward);

    auto rateUs = std::make_unique<::RateUsController>(models.rateUsModel, deps.view.RateUsPopup());
    StartupJournal::Record("RateUsController");
    rateUs->Initialize();
    StartupJournal::Record("RateUsController.Initialize");
    rateUsController = std::move(rateUs);

    auto reminderPopup = std::make_unique<::LocalNotificationsPopupController>(
        models.localNotificationPopupModel, deps.view.LocalNotificationsPopup());
    StartupJournal::Record("LocalNotificationsPopupController");
    reminderPopup->Initialize();
    StartupJournal::Record("LocalNotificationsPopupController.Initialize");
    localNotificationsPopupController = std::move(reminderPopup);
}

// Dispose runs while all members still exist. They are then destroyed in reverse order of
// declaration, so the pause controller goes before the handle it refers to.
PersistentUIController::~PersistentUIController() {
    Dispose();
}

void PersistentUIController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    // Hides the overlay through the handle, which does nothing when the HUD was destroyed first.
    if (pauseHandlerController)
        pauseHandlerController->Dispose();
    // The language controller and the account are not disposed here. They are released with the
    // members, after the settings controller that holds references to them.
    if (settingsUI)
        settingsUI->Dispose();
    if (companionController) {
        companionController->Dispose();
        StartupJournal::Record("CompanionController.Dispose");
    }
    if (randomRewardController) {
        randomRewardController->Dispose();
        StartupJournal::Record("RandomRewardController.Dispose");
    }
    if (rateUsController) {
        rateUsController->Dispose();
        StartupJournal::Record("RateUsController.Dispose");
    }
    if (localNotificationsPopupController) {
        localNotificationsPopupController->Dispose();
        StartupJournal::Record("LocalNotificationsPopupController.Dispose");
    }
}
