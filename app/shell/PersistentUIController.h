#pragma once

#include <memory>

#include "app/shell/PersistentUIDependencies.h"
#include "app/shell/PersistentUIView.h"
#include "common/audio/ISoundEffectsModel.h"
#include "common/options/IGameSettingsModel.h"
#include "common/shell/FadeToBlackSceneTransition.h"
#include "common/shell/IIAPWaitingFeedbackUIView.h"
#include "common/stage/IStageManagerModel.h"
#include "foundation/core/IDisposable.h"
#include "foundation/lazy/ILazy.h"
#include "monetization/ads/placements/IRandomRewardModel.h"
#include "monetization/store/products/IQuorvaneStoreListener.h"
#include "online/auth/FirebaseAuthHandler.h"
#include "online/auth/UserAuthHandler.h"
#include "online/notifications/ILocalNotificationPopupModel.h"
#include "settings/language/ILanguageUIController.h"
#include "settings/language/LanguageSelectionUIView.h"
#include "settings/rate_us/IRateUsModel.h"
#include "settings/screen/ISettingsAccount.h"
#include "settings/screen/SettingsUIView.h"
#include "world/companion/ICompanionModel.h"
#include "world/saga_map/ISagaMapManager.h"

class PersistentUIView;
class IPauseHandlerController;
class PauseHandlerController;
class IPauseHandlerModel;
class IGameSettingsModel;
class ISoundEffectsModel;
class IDeveloperSettings;
class FadeToBlackSceneTransition;
class IIAPWaitingFeedbackUIView;

/// Wires the HUD's always-present views to their models: the pause overlay, the settings screen
/// with its language selection, the narrator, the random reward, rate-us and the reminder opt-in.
class PersistentUIController {
public:
    /// Builds the controllers in that order. Every dependency must outlive the controller.
    explicit PersistentUIController(const PersistentUIDependencies& deps);
    ~PersistentUIController();
    PersistentUIController(const PersistentUIController&) = delete;
    PersistentUIController& operator=(const PersistentUIController&) = delete;

    IPauseHandlerController& PauseHandlerController() const { return *pauseHandlerController; }

    /// Disposes the pause, settings, narrator and random-reward controllers, then the rate-us and
    /// reminder ones. Once only.
    void Dispose();

private:
    class PauseViewHandle;

    // Declared first: the pause controller talks to the overlay through it until the very end.
    std::unique_ptr<PauseViewHandle> pauseView;
    std::unique_ptr<IPauseHandlerController> pauseHandlerController;
    std::unique_ptr<Quorvane::Lazy::ILazy<SettingsUIView>> settingsView;
    std::unique_ptr<Quorvane::Lazy::ILazy<LanguageSelectionUIView>> languageView;
    std::unique_ptr<ILanguageUIController> languageController;
    std::unique_ptr<ISettingsAccount> settingsAccount;
    std::unique_ptr<IDisposable> settingsUI;
    std::unique_ptr<IDisposable> companionController;
    std::unique_ptr<IDisposable> randomRewardController;
    std::unique_ptr<IDisposable> rateUsController;
    std::unique_ptr<IDisposable> localNotificationsPopupController;
    bool disposed = false;
};
