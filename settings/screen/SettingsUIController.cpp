/*
 * Connects the settings view to the models: clicks on the view become model calls, and model
 * events come back to redraw it. Opening pauses the game, creates and wires the view if needed,
 * copies the current values into it and listens for option changes; closing releases the pause and
 * stops that listening. The wiring of the view and the stage, map and companion events lasts until
 * Dispose. Boolean flags record which subscriptions and waits are active, so repeated calls do not
 * add a handler twice.
 */
#include "settings/screen/SettingsUIController.h"

#include <algorithm>

#include "common/journal/StartupJournal.h"
#include "common/options/IGameSettingsModel.h"
#include "common/shell/FadeToBlackSceneTransition.h"
#include "common/shell/IIAPWaitingFeedbackUIView.h"
#include "common/shell/IPauseHandlerModel.h"
#include "common/stage/IStageManagerModel.h"
#include "common/version/VersionInfo.h"
#include "engine/app/Application.h"
#include "engine/render/ColorUtility.h"
#include "monetization/store/products/IQuorvaneStoreListener.h"
#include "persistence/remote_config/interfaces/IDeveloperSettings.h"
#include "settings/debug/DebugConsole.h"
#include "settings/kit/SettingsViewKit.h"
#include "settings/language/ILanguageUIController.h"
#include "settings/language/LanguageSelectionUIView.h"
#include "settings/rate_us/IRateUsModel.h"
#include "settings/screen/ISettingsAccount.h"
#include "world/companion/ICompanionModel.h"
#include "world/saga_map/ISagaMapManager.h"

namespace {

using Toggle = SettingsUIView::Toggle;
using Control = SettingsUIView::Control;
using Label = SettingsUIView::Label;

// Expects text the parser accepts, since its result is not checked; the callers here pass the
// fixed #RRGGBBAA constants. For example "#42D622FF" gives red 66, green 214, blue 34 and full
// alpha, each out of 255.
Engine::Color HtmlColor(const char* text) {
    Engine::Color color;
    Engine::ColorUtility::TryParseHtmlString(text, color);
    return color;
}

}  // namespace

// The button and the fade transition are held weakly because they may be destroyed before the
// controller. The other collaborators are plain references and must outlive it, since Dispose
// still calls several of them.
SettingsUIController::SettingsUIController(
    IQuorvaneStoreListener& storeListener, IGameSettingsModel& model, SettingsButtonUIView& buttonView,
    Quorvane::Lazy::ILazy<SettingsUIView>& view,
    Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>& waitingFeedbackUI, ISoundEffectsModel& sfx,
    ISettingsAccount& account, ILanguageUIController& languageSelectionUI,
    IDeveloperSettings& developerSettings, IPauseHandlerModel& pauseHandler, ISagaMapManager& sagaMapManager,
    IStageManagerModel& stageManager, FadeToBlackSceneTransition& fadeToBlackSceneTransition,
    ICompanionModel& companion, IRateUsModel& rateUsModel)
    : storeListener(storeListener),
      model(model),
      buttonView(&buttonView),
      view(view),
      waitingFeedbackUI(waitingFeedbackUI),
      sfx(sfx),
      account(account),
      languageSelectionUI(languageSelectionUI),
      developerSettings(developerSettings),
      pauseHandler(pauseHandler),
      sagaMapManager(sagaMapManager),
      stageManager(stageManager),
      fade(&fadeToBlackSceneTransition),
      companion(companion),
      rateUsModel(rateUsModel),
      achievementsText(ACHIEVEMENTS_TERM),
      loadingText(LOADING_TERM),
      signedOutText(SIGNED_OUT_TERM) {
    // A view that already exists is wired now; otherwise the first Enable creates and wires it, so
    // constructing the controller does not force the view into being.
    if (view.IsValueCreated())
        WireView(true);
    buttonView.OnClick().Add(this, &SettingsUIController::HandleOnClick);
    stageManager.OnStageStopped().Add(this, &SettingsUIController::HandleStageHidden);
    stageManager.OnStageStarted().Add(this, &SettingsUIController::HandleStageHidden);
    stageManager.OnStageContinued().Add(this, &SettingsUIController::HandleStageShownWithPause);
    stageManager.OnHideObjective().Add(this, &SettingsUIController::HandleStageShownWithPause);
    sagaMapManager.OnSagaMapOpenStarted().Add(this, &SettingsUIController::HandleSagaMapOpenStarted);
    companion.OnDisplayChanged().Add(this, &SettingsUIController::HandleCompanionDisplay);
}

SettingsUIController::~SettingsUIController() {
    Dispose();
}

// Gives null until the view has been created. Event handlers go through this instead of
// view.Value(), so a model event arriving early is dropped rather than building the whole screen.
SettingsUIView* SettingsUIController::View() const {
    return view.IsValueCreated() ? &view.Value() : nullptr;
}

void SettingsUIController::HandleOnClick() {
    if (isOpen)
        Disable();
    else
        Enable();
}

// The order matters: the view must exist before Synchronize writes to it, and the values are
// copied before the option events are subscribed and the panel is shown.
void SettingsUIController::Enable() {
    if (disposed)
        return;
    // The controller passes itself as the owner of the pause, so Disable or Dispose must release
    // it with the same pointer. Pausing comes before the readiness check below, which asks the
    // same handler.
    pauseHandler.Pause(this);
    isOpen = true;
    StartupJournal::Record("SettingsUIController.Enable");
    if (!view.IsValueCreated()) {
        SettingsUIView& made = view.Value();
        // The flag describes the current view. A newly made one has no handlers yet, and a flag
        // left true would make WireView(true) return early and leave its buttons dead.
        viewWired = false;
        WireView(true);
        // Keeps the new view hidden until OpenView, which may have to wait for the pause handler.
        made.GetGameObject()->SetActive(false);
    }
    Synchronize();
    SubscribeOptions(true);
    if (pauseHandler.ReadyToShowContent()) {
        OpenView();
    } else if (!waitingForContent) {
        // The flag keeps a second Enable during the wait from adding the handler again; Disable
        // and Dispose use it to cancel the wait.
        waitingForContent = true;
        pauseHandler.OnReadyToShowContent().Add(this, &SettingsUIController::HandleReadyToShowContent);
    }
    SettingsUIView& panel = view.Value();
    // One view serves both places, so its set of options is chosen anew on each opening. This also
    // runs while the content is still awaited, so the panel is already arranged when it appears.
    if (sagaMapManager.IsOpen())
        panel.SetSagaMapSettings();
    else
        panel.SetStageSettings();
    panel.SetExitStageButtonInteractable(model.IsExitStageInteractable());
}

// Serves one wait only: it removes itself before doing anything else, and the next Enable that has
// to wait adds it again. This relies on the event allowing a handler to be removed while it is
// being raised.
void SettingsUIController::HandleReadyToShowContent() {
    waitingForContent = false;
    pauseHandler.OnReadyToShowContent().Remove(this, &SettingsUIController::HandleReadyToShowContent);
    if (!isOpen)
        return;
    OpenView();
    open.Invoke(this);
}

void SettingsUIController::OpenView() {
    if (SettingsUIView* panel = View())
        panel->Open();
}

// Option events are not heard while the screen is closed, so everything that may have changed
// since is read afresh here. Requires a created view or will create one through view.Value().
void SettingsUIController::Synchronize() {
    SettingsUIView& panel = view.Value();
    panel.SetToggleSelected(Toggle::Sound, model.IsSoundActive());
    panel.SetToggleSelected(Toggle::Music, model.IsMusicActive());
    panel.SetToggleSelected(Toggle::HighPerformance, model.IsHighPerformanceActive());
    panel.SetToggleSelected(Toggle::Notification, model.IsNotificationActive());
    panel.SetToggleSelected(Toggle::PlatformAutoLogin, model.PlatformAutoLogin());
    panel.SetLabelText(
        Label::ActiveLanguage,
        SettingsViewKit::Translate(LanguageSelectionUIView::LanguageNameTerm(model.ActiveLanguage())));
    ShowAuthState(account.State());
    panel.SetLabelText(Label::Version, Engine::Application::version());
    panel.SetLabelText(Label::BuildNumber, VersionInfo::LoadVersionInfo().buildNumber);
    HandleDeveloperSettings();
    // Ends any earlier wait for the platform sign-in, so the button starts with its normal label
    // and can be pressed.
    DropAchievementsWait();
    SetAchievementsButton(achievementsText, true);
    panel.ResetScroll();
}

// Adds or removes the whole group of option handlers, and does nothing when the group is already
// in the requested state. Enabling twice therefore still gives one redraw per change. A handler
// added to one branch must be added to the other, or it would stay subscribed after closing.
void SettingsUIController::SubscribeOptions(bool add) {
    if (add == optionsSubscribed)
        return;
    optionsSubscribed = add;
    if (add) {
        model.OnMusicChange().Add(this, &SettingsUIController::HandleMusicChange);
        model.OnSoundChange().Add(this, &SettingsUIController::HandleSoundChange);
        model.OnHighPerformanceChange().Add(this, &SettingsUIController::HandleHighPerformanceChange);
        model.OnNotificationChange().Add(this, &SettingsUIController::HandleNotificationChange);
        model.OnPlatformAutoLoginChange().Add(this, &SettingsUIController::HandleAutoLoginChange);
        model.OnLanguageChange().Add(this, &SettingsUIController::HandleLanguageChange);
        account.OnAuthStateChange().Add(this, &SettingsUIController::HandleAuthStateChange);
        developerSettings.OnUpdate().Add(this, &SettingsUIController::HandleDeveloperSettings);
    } else {
        model.OnMusicChange().Remove(this, &SettingsUIController::HandleMusicChange);
        model.OnSoundChange().Remove(this, &SettingsUIController::HandleSoundChange);
        model.OnHighPerformanceChange().Remove(this, &SettingsUIController::HandleHighPerformanceChange);
        model.OnNotificationChange().Remove(this, &SettingsUIController::HandleNotificationChange);
        model.OnPlatformAutoLoginChange().Remove(this, &SettingsUIController::HandleAutoLoginChange);
        model.OnLanguageChange().Remove(this, &SettingsUIController::HandleLanguageChange);
        account.OnAuthStateChange().Remove(this, &SettingsUIController::HandleAuthStateChange);
        developerSettings.OnUpdate().Remove(this, &SettingsUIController::HandleDeveloperSettings);
    }
}

// Also cancels an opening that has not yet been shown. A pending purchase restore is deliberately
// not touched: its handler stays subscribed after closing, so the waiting overlay is still hidden
// when the restore completes.
void SettingsUIController::Disable() {
    if (!isOpen && !waitingForContent)
        return;
    pauseHandler.Unpause(this);
    isOpen = false;
    StartupJournal::Record("SettingsUIController.Disable");
    SubscribeOptions(false);
    DropAchievementsWait();
    if (waitingForContent) {
        waitingForContent = false;
        pauseHandler.OnReadyToShowContent().Remove(this, &SettingsUIController::HandleReadyToShowContent);
    }
    // Both flags tested at the top are false by now. The panel's OnClose is bound to this method,
    // so if Close raises it, the nested call returns at once instead of releasing the pause a
    // second time.
    if (SettingsUIView* panel = View(); panel != nullptr && panel->IsOpen())
        panel->Close();
}

// Connecting may create the view, disconnecting never does. The call is ignored when the view is
// already in the requested state.
void SettingsUIController::WireView(bool add) {
    SettingsUIView* panel = add ? &view.Value() : View();
    if (panel == nullptr || add == viewWired)
        return;
    viewWired = add;
    // One list of bindings serves both directions, so whatever is added here is also removed by
    // Dispose.
    auto bind = [this, add](Engine::Event<>& event, void (SettingsUIController::*handler)()) {
        if (add)
            event.Add(this, handler);
        else
            event.Remove(this, handler);
    };
    bind(panel->OnMusicButtonClick(), &SettingsUIController::ToggleMusic);
    bind(panel->OnSoundButtonClick(), &SettingsUIController::ToggleSound);
    bind(panel->OnHighPerformanceButtonClick(), &SettingsUIController::ToggleHighPerformance);
    bind(panel->OnNotificationButtonClick(), &SettingsUIController::ToggleNotification);
    bind(panel->OnPlatformAutoLoginButtonClick(), &SettingsUIController::TogglePlatformAutoLogin);
    bind(panel->OnSendFeedbackButtonClick(), &SettingsUIController::SendFeedback);
    bind(panel->OnPrivacyPolicyButtonClick(), &SettingsUIController::ShowPrivacyPolicy);
    bind(panel->OnTermsAndConditionsButtonClick(), &SettingsUIController::ShowTermsAndConditions);
    bind(panel->OnLanguageSelectionButtonClick(), &SettingsUIController::OpenLanguageSelection);
    bind(panel->OnRateUsClick(), &SettingsUIController::RateUs);
    bind(panel->OnDebuggerButtonClick(), &SettingsUIController::HandleDebugger);
    bind(panel->OnAchievementButtonClick(), &SettingsUIController::HandleAchievements);
    bind(panel->OnRestorePurchaseButtonClick(), &SettingsUIController::HandleRestorePurchase);
    bind(panel->OnConfirmStageExit(), &SettingsUIController::HandleConfirmStageExit);
    // Closing from the panel itself must pass through Disable, or the game would stay paused.
    bind(panel->OnClose(), &SettingsUIController::Disable);
}

// The view is not touched here. With music on, this asks the model for false, and the button is
// redrawn when the model's event reaches HandleMusicChange(false).
void SettingsUIController::ToggleMusic() {
    model.ToggleMusic(!model.IsMusicActive());
}
void SettingsUIController::ToggleSound() {
    model.ToggleSound(!model.IsSoundActive());
}
void SettingsUIController::ToggleHighPerformance() {
    model.ToggleHighPerformance(!model.IsHighPerformanceActive());
}
void SettingsUIController::ToggleNotification() {
    model.ToggleNotification(!model.IsNotificationActive());
}
void SettingsUIController::TogglePlatformAutoLogin() {
    model.TogglePlatformAutoLogin(!model.PlatformAutoLogin());
}
void SettingsUIController::SendFeedback() {
    model.SendFeedback();
}
void SettingsUIController::ShowPrivacyPolicy() {
    model.ShowPrivacyPolicy();
}
void SettingsUIController::ShowTermsAndConditions() {
    model.ShowTermsAndConditions();
}
void SettingsUIController::OpenLanguageSelection() {
    languageSelectionUI.Enable();
}
void SettingsUIController::RateUs() {
    rateUsModel.OpenInAppReviewWithoutPopup();
}

void SettingsUIController::HandleDebugger() {
    DebugConsole::OpenConsoleTab();
}

void SettingsUIController::HandleMusicChange(bool value) {
    if (SettingsUIView* panel = View())
        panel->SetToggleSelected(Toggle::Music, value);
}
void SettingsUIController::HandleSoundChange(bool value) {
    if (SettingsUIView* panel = View())
        panel->SetToggleSelected(Toggle::Sound, value);
}
void SettingsUIController::HandleHighPerformanceChange(bool value) {
    if (SettingsUIView* panel = View())
        panel->SetToggleSelected(Toggle::HighPerformance, value);
}
void SettingsUIController::HandleNotificationChange(bool value) {
    if (SettingsUIView* panel = View())
        panel->SetToggleSelected(Toggle::Notification, value);
}
void SettingsUIController::HandleAutoLoginChange(bool value) {
    if (SettingsUIView* panel = View())
        panel->SetToggleSelected(Toggle::PlatformAutoLogin, value);
}

// A change of language closes the screen. Disable also unsubscribes this handler while its event
// is being raised, and the next opening writes the label again in Synchronize.
void SettingsUIController::HandleLanguageChange() {
    if (SettingsUIView* panel = View())
        panel->SetLabelText(
            Label::ActiveLanguage,
            SettingsViewKit::Translate(LanguageSelectionUIView::LanguageNameTerm(model.ActiveLanguage())));
    Disable();
}

void SettingsUIController::HandleAuthStateChange(AuthState state) {
    ShowAuthState(state);
    // Signing out (or in as someone else) while the screen is open changes who may see the console.
    HandleDeveloperSettings();
}

// Only a connected account shows its id. Connecting and every remaining state leave the switch by
// break and clear the label, so the id of a previous account does not linger.
void SettingsUIController::ShowAuthState(AuthState state) {
    SettingsUIView* panel = View();
    if (panel == nullptr)
        return;
    switch (state) {
        case AuthState::Connected:
            panel->SetAccountStatusColor(HtmlColor(CONNECTED_COLOR));
            panel->SetLabelText(Label::UserId, account.FirebaseId());
            return;
        case AuthState::Connecting:
            panel->SetAccountStatusColor(HtmlColor(CONNECTING_COLOR));
            break;
        default:
            panel->SetAccountStatusColor(HtmlColor(DISCONNECTED_COLOR));
            break;
    }
    panel->SetLabelText(Label::UserId, "");
}

// Runs on opening, on account changes and on updates of the developer settings, since each can
// change the answer.
void SettingsUIController::HandleDeveloperSettings() {
    SettingsUIView* panel = View();
    if (panel == nullptr)
        return;
    bool developer = false;
    // The console exists only in builds with the debug panel; elsewhere no id reaches it.
    if (DebugConsole::Available()) {
        const std::string id = account.FirebaseId();
        const auto ids = developerSettings.DeveloperIds();
        // Both iterators come from the one list held in ids. With the list {"a", "b"}, the id "b"
        // shows the button and "c" hides it; an empty id, meaning signed out, never matches even
        // if the list holds an empty entry.
        developer = !id.empty() && std::find(ids->begin(), ids->end(), id) != ids->end();
    }
    panel->SetDebuggerButtonActive(developer);
}

// Opens the achievements at once for a signed-in player; otherwise it starts a sign-in and leaves
// the rest to HandleAchievementsState. The flag keeps a second tap from subscribing twice.
void SettingsUIController::HandleAchievements() {
    if (account.PlatformAuthenticated()) {
        ShowAchievements();
        return;
    }
    // Listening first: the sign-in started below reports on the main thread, never before this returns.
    if (!waitingForAchievements) {
        waitingForAchievements = true;
        account.OnPlatformStateChange().Add(this, &SettingsUIController::HandleAchievementsState);
    }
    // With the automatic sign-in already on nothing would start one: the player's tap asks for it.
    if (!model.PlatformAutoLogin())
        model.TogglePlatformAutoLogin(true);
    else
        account.SignInPlatform();
    // Shows the loading label and blocks further taps only while the wait is still on, so a label
    // set by a finished sign-in is not overwritten.
    if (waitingForAchievements)
        SetAchievementsButton(loadingText, false);
}

// Connecting is an intermediate state, so the wait goes on. Any other state ends it: Connected
// opens the achievements, the rest let the player try again.
void SettingsUIController::HandleAchievementsState(AuthState state) {
    if (state == AuthState::Connecting)
        return;
    DropAchievementsWait();
    if (state == AuthState::Connected) {
        ShowAchievements();
        return;
    }
    // The sign-in failed or was cancelled: the button says so, and a tap tries again.
    SetAchievementsButton(signedOutText, true);
}

void SettingsUIController::ShowAchievements() {
    // The service may have ended its session without the sign-in noticing yet: then it opens nothing,
    // and the button says why.
    SetAchievementsButton(account.ShowAchievements() ? achievementsText : signedOutText, true);
}

// Takes a term, not finished text, and translates it on each call, so the label follows the
// language in use at that moment. Does nothing before the view exists.
void SettingsUIController::SetAchievementsButton(const std::string& term, bool interactable) {
    SettingsUIView* panel = View();
    if (panel == nullptr)
        return;
    panel->SetAchievementsText(SettingsViewKit::Translate(term));
    if (ButtonBehaviourUI* achievements = panel->Achievements())
        achievements->SetInteractable(interactable);
}

// Safe to call at any time, as it returns when no wait is active. It leaves the label alone;
// callers that need another one set it themselves.
void SettingsUIController::DropAchievementsWait() {
    if (!waitingForAchievements)
        return;
    waitingForAchievements = false;
    account.OnPlatformStateChange().Remove(this, &SettingsUIController::HandleAchievementsState);
}

// The overlay is shown and the handler added before the restore starts, so a completion reported
// during the call itself would still be noticed and hide the overlay.
void SettingsUIController::HandleRestorePurchase() {
    waitingFeedbackUI.Value().Show();
    if (!waitingForRestore) {
        waitingForRestore = true;
        storeListener.OnRestorePurchaseComplete().Add(this, &SettingsUIController::HandleRestoreComplete);
    }
    storeListener.RestorePurchase();
}

void SettingsUIController::HandleRestoreComplete() {
    waitingForRestore = false;
    storeListener.OnRestorePurchaseComplete().Remove(this, &SettingsUIController::HandleRestoreComplete);
    waitingFeedbackUI.Value().Hide();
}

// The screen closes first, which releases its pause before the stage is left. The saga map is
// opened from the fade's callback, or directly when the transition object is gone.
void SettingsUIController::HandleConfirmStageExit() {
    Disable();
    stageManager.ExitStage();
    // The callback captures the stage manager and not this, so it does not depend on the
    // controller still existing when the fade calls it.
    IStageManagerModel* stages = &stageManager;
    if (FadeToBlackSceneTransition* transition = fade.Get())
        transition->FadeIn([stages] { stages->OpenSagaMap(); });
    else
        stages->OpenSagaMap();
}

void SettingsUIController::ShowButton(bool show) {
    if (SettingsButtonUIView* button = buttonView.Get())
        button->SetActive(show);
}

// A stage that starts hides the button through HandleStageHidden; it comes back here when the
// objective is hidden or the stage continues, now with the pause icon.
void SettingsUIController::HandleStageShownWithPause() {
    ShowButton(true);
    if (SettingsButtonUIView* button = buttonView.Get())
        button->EnablePauseIcon();
}

void SettingsUIController::HandleSagaMapOpenStarted() {
    ShowButton(true);
    if (SettingsButtonUIView* button = buttonView.Get())
        button->EnableCogIcon();
}

// The button gives way while the companion is displayed: shown true hides it, false brings it
// back. The icon is left as the last stage or map event set it.
void SettingsUIController::HandleCompanionDisplay(bool shown) {
    ShowButton(!shown);
}

// May be called more than once, for instance explicitly and then by the destructor; later calls
// return at once. Setting the flag first also makes any Enable from here on do nothing.
void SettingsUIController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    SubscribeOptions(false);
    WireView(false);
    // Releases the pause only if this screen still holds it, so that the game is not left paused
    // by an object that no longer exists.
    if (isOpen) {
        isOpen = false;
        pauseHandler.Unpause(this);
    }
    if (waitingForContent) {
        waitingForContent = false;
        pauseHandler.OnReadyToShowContent().Remove(this, &SettingsUIController::HandleReadyToShowContent);
    }
    DropAchievementsWait();
    languageSelectionUI.Disable();
    // The restore may complete after this object is gone, so its handler must not stay behind.
    if (waitingForRestore) {
        waitingForRestore = false;
        storeListener.OnRestorePurchaseComplete().Remove(this, &SettingsUIController::HandleRestoreComplete);
    }
    // The button may already have been destroyed, in which case there is nothing to remove. The
    // handlers below match those added in the constructor one for one.
    if (SettingsButtonUIView* button = buttonView.Get())
        button->OnClick().Remove(this, &SettingsUIController::HandleOnClick);
    stageManager.OnStageStopped().Remove(this, &SettingsUIController::HandleStageHidden);
    stageManager.OnStageStarted().Remove(this, &SettingsUIController::HandleStageHidden);
    stageManager.OnStageContinued().Remove(this, &SettingsUIController::HandleStageShownWithPause);
    stageManager.OnHideObjective().Remove(this, &SettingsUIController::HandleStageShownWithPause);
    sagaMapManager.OnSagaMapOpenStarted().Remove(this, &SettingsUIController::HandleSagaMapOpenStarted);
    companion.OnDisplayChanged().Remove(this, &SettingsUIController::HandleCompanionDisplay);
    StartupJournal::Record("SettingsUIController.Dispose");
}
