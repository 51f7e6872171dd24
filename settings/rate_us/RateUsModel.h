#pragma once

#include "settings/rate_us/IRateUsModel.h"

class ISagaMapManager;
class IGameSettingsModel;
class IRateUsSettings;
class IPlayerData;
class IPopupManagerModel;
class IAnalyticsManager;

/// The rate-us flow's model: after the saga map's animations, once the player has reached the trigger
/// value, it asks the popup manager for the popup slot; the answers lead to the in-app review or to the
/// feedback mail, and closing stores HasGivenFeedback, which ends the flow for good.
class RateUsModel final : public IRateUsModel {
public:
    RateUsModel(ISagaMapManager& sagaMap, IGameSettingsModel& gameSettings, IRateUsSettings& settings,
                IPlayerData* playerData, IPopupManagerModel& popupManager,
                IAnalyticsManager& analyticsManager);
    ~RateUsModel() override { Dispose(); }

    bool Enabled() const override;
    int Priority() const override;
    RateUsTriggerType Trigger() const override;
    int TriggerValue() const override;
    RateUsPopupType LastOpenedPopupType() const override { return lastOpenedPopupType; }
    Engine::Event<RateUsPopupType>& OnOpenPopup() override { return openPopup; }
    Engine::Event<>& OnClosePopup() override { return closePopup; }

    void Initialize() override;
    /// Opens the first question (the popup manager's choice).
    void OpenPopup() override { Open(RateUsPopupType::Enjoying); }
    void CancelFeedback() override;
    void ConfirmFeedback() override;
    void OpenInAppReviewWithoutPopup() override;
    void Dispose() override;

private:
    void HandleAnimationsFinished();
    int ProgressValue() const;
    void Open(RateUsPopupType type);
    void Close();

    ISagaMapManager& sagaMap;
    IGameSettingsModel& gameSettings;
    IRateUsSettings& settings;
    IPlayerData* playerData;
    IPopupManagerModel& popupManager;
    IAnalyticsManager& analyticsManager;
    RateUsPopupType lastOpenedPopupType = RateUsPopupType::Enjoying;
    Engine::Event<RateUsPopupType> openPopup;
    Engine::Event<> closePopup;
    bool subscribed = false;
};
