#pragma once

#include <string>

#include "common/shell/SettingsButtonUIView.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "foundation/core/IDisposable.h"
#include "foundation/lazy/ILazy.h"
#include "online/auth/AuthState.h"
#include "settings/screen/SettingsUIView.h"
#include "ui/shell/INonStackableUI.h"

class IGameSettingsModel;
class IQuorvaneStoreListener;
class IIAPWaitingFeedbackUIView;
class ISoundEffectsModel;
class ISettingsAccount;
class ILanguageUIController;
class IDeveloperSettings;
class IPauseHandlerModel;
class ISagaMapManager;
class IStageManagerModel;
class FadeToBlackSceneTransition;
class ICompanionModel;
class IRateUsModel;

/// The settings screen behind the top bar's button: opening it pauses the game and shows the options,
/// the language, the accounts and the version; on the saga map it leads to rating, feedback and the
/// legal pages, in a stage to the saga map. The debug button shows only to developer accounts.
class SettingsUIController final : public IDisposable, public INonStackableUI {
public:
    /// The account row's colours by cloud account state.
    static constexpr const char* DISCONNECTED_COLOR = "#F06374FF";
    static constexpr const char* CONNECTING_COLOR = "#FDCA00FF";
    static constexpr const char* CONNECTED_COLOR = "#42D622FF";

    SettingsUIController(IQuorvaneStoreListener& storeListener, IGameSettingsModel& model,
                         SettingsButtonUIView& buttonView, Quorvane::Lazy::ILazy<SettingsUIView>& view,
                         Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>& waitingFeedbackUI,
                         ISoundEffectsModel& sfx, ISettingsAccount& account,
                         ILanguageUIController& languageSelectionUI, IDeveloperSettings& developerSettings,
                         IPauseHandlerModel& pauseHandler, ISagaMapManager& sagaMapManager,
                         IStageManagerModel& stageManager,
                         FadeToBlackSceneTransition& fadeToBlackSceneTransition, ICompanionModel& companion,
                         IRateUsModel& rateUsModel);
    ~SettingsUIController() override;

    Engine::Event<INonStackableUI*>& OnOpen() override { return open; }
    /// Closes the screen (Disable).
    void Close() override { Disable(); }
    void Dispose() override;

    /// Opens the screen: pauses, makes the view on first use, synchronises it and shows it once the
    /// pause overlay is ready.
    void Enable();
    /// Closes the screen and releases the pause.
    void Disable();
    bool IsOpen() const { return isOpen; }

    /// The term of the achievements button's label and the one shown while signing in for it.
    static constexpr const char* ACHIEVEMENTS_TERM = "Generic/generic_achievements";
    static constexpr const char* LOADING_TERM = "Generic/generic_loading_game";
    /// Shown on the achievements button when the platform sign-in it waited for did not succeed.
    static constexpr const char* SIGNED_OUT_TERM = "Settings/achievements_signed_out";

private:
    void HandleOnClick();
    void WireView(bool add);
    void SubscribeOptions(bool add);
    void Synchronize();
    void OpenView();
    void HandleReadyToShowContent();
    void HandleAuthStateChange(AuthState state);
    void ShowAuthState(AuthState state);
    void HandleDeveloperSettings();
    void HandleLanguageChange();
    void HandleMusicChange(bool value);
    void HandleSoundChange(bool value);
    void HandleHighPerformanceChange(bool value);
    void HandleNotificationChange(bool value);
    void HandleAutoLoginChange(bool value);
    void HandleAchievements();
    void HandleAchievementsState(AuthState state);
    void DropAchievementsWait();
    void SetAchievementsButton(const std::string& term, bool interactable);
    void ShowAchievements();
    void HandleRestorePurchase();
    void HandleRestoreComplete();
    void HandleConfirmStageExit();
    void HandleDebugger();
    // Each toggle asks the model for the opposite of its current value; the model's event re-selects it.
    void ToggleMusic();
    void ToggleSound();
    void ToggleHighPerformance();
    void ToggleNotification();
    void TogglePlatformAutoLogin();
    void SendFeedback();
    void ShowPrivacyPolicy();
    void ShowTermsAndConditions();
    void OpenLanguageSelection();
    void RateUs();
    void ShowButton(bool show);
    void HandleStageHidden() { ShowButton(false); }
    void HandleStageShownWithPause();
    void HandleSagaMapOpenStarted();
    void HandleCompanionDisplay(bool shown);
    SettingsUIView* View() const;

    IQuorvaneStoreListener& storeListener;
    IGameSettingsModel& model;
    Engine::Weak<SettingsButtonUIView> buttonView;
    Quorvane::Lazy::ILazy<SettingsUIView>& view;
    Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>& waitingFeedbackUI;
    ISoundEffectsModel& sfx;
    ISettingsAccount& account;
    ILanguageUIController& languageSelectionUI;
    IDeveloperSettings& developerSettings;
    IPauseHandlerModel& pauseHandler;
    ISagaMapManager& sagaMapManager;
    IStageManagerModel& stageManager;
    Engine::Weak<FadeToBlackSceneTransition> fade;
    ICompanionModel& companion;
    IRateUsModel& rateUsModel;
    Engine::Event<INonStackableUI*> open;
    std::string achievementsText;
    std::string loadingText;
    std::string signedOutText;
    bool isOpen = false;
    bool viewWired = false;
    bool optionsSubscribed = false;
    bool waitingForContent = false;
    bool waitingForAchievements = false;
    bool waitingForRestore = false;
    bool disposed = false;
};
