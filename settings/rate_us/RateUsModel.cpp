/*
 * Decides when the rate-us popup is due and steps through its questions. Finished saga-map
 * animations lead to a progress check, which registers this model with the popup manager;
 * OpenPopup then shows the first question. Each answer is judged by lastOpenedPopupType and either
 * opens the next question or closes the flow.
 */
#include "settings/rate_us/RateUsModel.h"

#include "common/analytics/IAnalyticsManager.h"
#include "common/options/IGameSettingsModel.h"
#include "common/stage/IStageManagerModel.h"
#include "common/version/VersionInfo.h"
#include "persistence/records/IPlayerData.h"
#include "persistence/remote_config/interfaces/IRateUsSettings.h"
#include "settings/rate_us/AndroidRateBox.h"
#include "ui/shell/IPopupManagerModel.h"
#include "world/restaurants/IRestaurantManagerModel.h"
#include "world/saga_map/ISagaMapManager.h"
#include "world/saga_map/ISagaMapModel.h"

RateUsModel::RateUsModel(ISagaMapManager& sagaMap, IGameSettingsModel& gameSettings,
                         IRateUsSettings& settings, IPlayerData* playerData, IPopupManagerModel& popupManager,
                         IAnalyticsManager& analyticsManager)
    : sagaMap(sagaMap),
      gameSettings(gameSettings),
      settings(settings),
      playerData(playerData),
      popupManager(popupManager),
      analyticsManager(analyticsManager) {}

bool RateUsModel::Enabled() const {
    // Missing player data counts as no feedback given, so the settings alone decide.
    return settings.Enabled() && !(playerData != nullptr && playerData->HasGivenFeedback());
}
int RateUsModel::Priority() const {
    return settings.Priority();
}
RateUsTriggerType RateUsModel::Trigger() const {
    return settings.TriggerType();
}
int RateUsModel::TriggerValue() const {
    return settings.TriggerValue();
}

void RateUsModel::Initialize() {
    if (subscribed || (playerData != nullptr && playerData->HasGivenFeedback()))
        return;
    subscribed = true;
    sagaMap.OnSagaMapAnimationsFinished().Add(this, &RateUsModel::HandleAnimationsFinished);
}

int RateUsModel::ProgressValue() const {
    switch (Trigger()) {
        case RateUsTriggerType::Restaurant: {
            ISagaMapModel* map = sagaMap.Model();
            // Without a map model the progress is -1, which stays below any trigger value of 0 or
            // more.
            return map != nullptr ? map->RestaurantManager().HighestUnlockedRestaurant() : -1;
        }
        case RateUsTriggerType::Stage:
            return sagaMap.StageManager().HighestStage();
    }
    return -1;
}

void RateUsModel::HandleAnimationsFinished() {
    // Checked at each call because the subscription stays in place after the player has answered.
    if (!Enabled())
        return;
    // With a Stage trigger of 10, a highest stage of 9 does nothing, while 10 or more registers
    // the popup.
    if (ProgressValue() >= TriggerValue())
        popupManager.RegisterPopup(this);
}

void RateUsModel::Open(RateUsPopupType type) {
    // Set before the event, so listeners and the next answer already see the new question.
    lastOpenedPopupType = type;
    openPopup.Invoke(type);
}

// Yes to Enjoying leads to Review; yes to Review or Feedback starts that action and closes the
// flow.
void RateUsModel::ConfirmFeedback() {
    switch (lastOpenedPopupType) {
        case RateUsPopupType::Enjoying:
            Open(RateUsPopupType::Review);
            analyticsManager.EnjoyGameConfirm();
            return;
        case RateUsPopupType::Review:
            AndroidRateBox::OpenInAppReview(StoreUrlUtils::GetStoreUrl());
            Close();
            analyticsManager.ReviewConfirm();
            return;
        case RateUsPopupType::Feedback:
            gameSettings.SendFeedback();
            Close();
            analyticsManager.FeedbackConfirm();
            return;
    }
}

void RateUsModel::CancelFeedback() {
    // No to Enjoying leads to the feedback question; no to either later question closes the flow
    // without an action.
    if (lastOpenedPopupType == RateUsPopupType::Enjoying) {
        Open(RateUsPopupType::Feedback);
        analyticsManager.EnjoyGameDeny();
        return;
    }
    Close();
}

void RateUsModel::Close() {
    // Stored before the close event, so its listeners already find Enabled false. Without player
    // data nothing is stored and the popup can become due again.
    if (playerData != nullptr)
        playerData->SetHasGivenFeedback(true);
    closePopup.Invoke();
}

void RateUsModel::OpenInAppReviewWithoutPopup() {
    // Leaves HasGivenFeedback alone, so the questions can still come up later.
    AndroidRateBox::OpenInAppReview(StoreUrlUtils::GetStoreUrl());
}

void RateUsModel::Dispose() {
    // The guard makes repeated calls harmless, such as an explicit one followed by the
    // destructor's; Initialize may subscribe again afterwards.
    if (!subscribed)
        return;
    subscribed = false;
    sagaMap.OnSagaMapAnimationsFinished().Remove(this, &RateUsModel::HandleAnimationsFinished);
}
