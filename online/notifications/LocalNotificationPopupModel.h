#pragma once

#include "common/analytics/IAnalyticsManager.h"
#include "common/options/IGameSettingsModel.h"
#include "common/stage/IStageManagerModel.h"
#include "economy/energy/IEnergyModel.h"
#include "online/notifications/ILocalNotificationPopupModel.h"
#include "persistence/remote_config/interfaces/ILocalNotificationPopupSettings.h"
#include "ui/shell/IPopupManagerModel.h"

/// The opt-in popup's model: after each finished stage it asks the popup manager for the popup slot
/// while reminders are off and energy is short; an answer stores the option and ends the offers of the
/// session.
class LocalNotificationPopupModel final : public ILocalNotificationPopupModel {
public:
    LocalNotificationPopupModel(IEnergyModel& energy, IStageManagerModel& stageManager,
                                ILocalNotificationPopupSettings& settings, IPopupManagerModel& popupManager,
                                IAnalyticsManager& analyticsManager, IGameSettingsModel& gameSettings);
    ~LocalNotificationPopupModel() override { Dispose(); }

    Engine::Event<>& OnOpenPopup() override { return openPopup; }
    Engine::Event<>& OnClosePopup() override { return closePopup; }
    bool WasOpened() const override { return wasOpened; }
    bool Enabled() const override { return settings.Enabled(); }
    int TriggerValue() const override { return settings.TriggerValue(); }
    int Priority() const override { return settings.Priority(); }

    void Initialize() override;
    void OpenPopup() override { openPopup.Invoke(); }
    void AcceptNotifications() override;
    void DenyNotifications() override;
    void Dispose() override;

private:
    void HandleStageFinished();
    void Close();
    void StopListening();

    Engine::Event<> openPopup;
    Engine::Event<> closePopup;
    bool wasOpened = false;
    bool listening = false;
    IEnergyModel& energy;
    IStageManagerModel& stageManager;
    IPopupManagerModel& popupManager;
    IAnalyticsManager& analyticsManager;
    ILocalNotificationPopupSettings& settings;
    IGameSettingsModel& gameSettings;
};
