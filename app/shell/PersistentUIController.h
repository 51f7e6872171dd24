#pragma once

#include <memory>

#include "app/standins/HudStandIns.h"
#include "foundation/lazy/ILazy.h"

class PersistentUIView;
class IPauseHandlerController;
class PauseHandlerController;
class IPauseHandlerModel;
class IGameSettingsModel;
class ISoundEffectsModel;
class IDeveloperSettings;
class FirebaseAuthHandler;
class UserAuthHandler;
class FadeToBlackSceneTransition;
class IIAPWaitingFeedbackUIView;

/// Wires the HUD's always-present views to their models: the pause overlay, the settings screen
/// with its language selection, the narrator, the random reward, rate-us and the reminder opt-in.
class PersistentUIController {
public:
    /// Builds the controllers in that order; `playerOptions` are the process's player options. Every
    /// argument must outlive the controller.
    PersistentUIController(
        PersistentUIView& view, IGameSettingsModel& playerOptions, IPauseHandlerModel& pauseHandlerModel,
        StandIns::IQuorvaneStoreListener& storeListener,
        Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>& IAPWaitingFeedbackUI, ISoundEffectsModel& sfx,
        FirebaseAuthHandler& firebaseAuth, IDeveloperSettings& developerSettings,
        UserAuthHandler& userAuthHandler, StandIns::ISagaMapManager& sagaMapManager,
        StandIns::IStageManagerModel& stageManager, FadeToBlackSceneTransition& fadeToBlackSceneTransition,
        StandIns::ICompanionModel& companionModel, StandIns::RandomRewardModel& randomRewardModel,
        StandIns::IRateUsModel& rateUsModel,
        StandIns::ILocalNotificationPopupModel& localNotificationPopupModel);
    ~PersistentUIController();
    PersistentUIController(const PersistentUIController&) = delete;
    PersistentUIController& operator=(const PersistentUIController&) = delete;

    IPauseHandlerController& PauseHandlerController() const { return *pauseHandlerController; }
    StandIns::SettingsUIController& SettingsUI() const { return *settingsUI; }
    StandIns::CompanionController& CompanionController() const { return *companionController; }
    StandIns::RandomRewardController& RandomRewardController() const { return *randomRewardController; }
    StandIns::RateUsController* RateUsController() const { return rateUsController.get(); }
    StandIns::LocalNotificationsPopupController* LocalNotificationsPopupController() const {
        return localNotificationsPopupController.get();
    }

    /// Disposes the pause, settings, narrator and random-reward controllers, then the rate-us and
    /// reminder ones. Once only.
    void Dispose();

private:
    class PauseViewHandle;

    // Declared first: the pause controller talks to the overlay through it until the very end.
    std::unique_ptr<PauseViewHandle> pauseView;
    std::unique_ptr<IPauseHandlerController> pauseHandlerController;
    std::unique_ptr<Quorvane::Lazy::ILazy<StandIns::SettingsUIView>> settingsView;
    std::unique_ptr<Quorvane::Lazy::ILazy<StandIns::LanguageSelectionUIView>> languageView;
    std::unique_ptr<StandIns::LanguageUIController> languageController;
    std::unique_ptr<StandIns::SettingsUIController> settingsUI;
    std::unique_ptr<StandIns::CompanionController> companionController;
    std::unique_ptr<StandIns::RandomRewardController> randomRewardController;
    std::unique_ptr<StandIns::RateUsController> rateUsController;
    std::unique_ptr<StandIns::LocalNotificationsPopupController> localNotificationsPopupController;
    bool disposed = false;
};
