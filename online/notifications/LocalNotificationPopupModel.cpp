/*
 * Decides after a finished stage whether to ask for the popup, and turns the player's answer into
 * a stored option, an analytics report and a close event. Listening runs from Initialize until an
 * answer or Dispose. The popup counts as opened once it is answered, not when OpenPopup raises its
 * event, so an unanswered popup can be registered again after a later stage.
 */
#include "online/notifications/LocalNotificationPopupModel.h"

LocalNotificationPopupModel::LocalNotificationPopupModel(
    IEnergyModel& energy, IStageManagerModel& stageManager, ILocalNotificationPopupSettings& settings,
    IPopupManagerModel& popupManager, IAnalyticsManager& analyticsManager, IGameSettingsModel& gameSettings)
    : energy(energy),
      stageManager(stageManager),
      popupManager(popupManager),
      analyticsManager(analyticsManager),
      settings(settings),
      gameSettings(gameSettings) {}

// A repeated call does not subscribe twice. After Dispose without an answer it subscribes again;
// after an answer it does nothing.
void LocalNotificationPopupModel::Initialize() {
    if (listening || wasOpened)
        return;
    listening = true;
    stageManager.OnStageFinished().Add(this, &LocalNotificationPopupModel::HandleStageFinished);
}

void LocalNotificationPopupModel::HandleStageFinished() {
    if (!Enabled() || wasOpened || gameSettings.IsNotificationActive())
        return;
    // Infinite energy reads as the int maximum, which no trigger value exceeds.
    if (energy.CurrentEnergy() < TriggerValue())
        popupManager.RegisterPopup(this);
}

void LocalNotificationPopupModel::AcceptNotifications() {
    gameSettings.ToggleNotification(true);
    analyticsManager.LocalNotificationsPopupConfirm();
    Close();
}

void LocalNotificationPopupModel::DenyNotifications() {
    gameSettings.ToggleNotification(false);
    analyticsManager.LocalNotificationsPopupDeny();
    Close();
}

void LocalNotificationPopupModel::Close() {
    // Set before the event is raised, so handlers of the close event already see the popup as
    // answered.
    wasOpened = true;
    StopListening();
    closePopup.Invoke();
}

// The flag makes this harmless to repeat, as happens when the destructor follows an answer. The
// stage manager must outlive the model for the removal.
void LocalNotificationPopupModel::StopListening() {
    if (!listening)
        return;
    listening = false;
    stageManager.OnStageFinished().Remove(this, &LocalNotificationPopupModel::HandleStageFinished);
}

void LocalNotificationPopupModel::Dispose() {
    StopListening();
}
