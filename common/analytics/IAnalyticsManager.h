#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/analytics/DependencyStatus.h"
#include "common/analytics/IAppTrackingTransparencyAnalytics.h"
#include "common/analytics/IIAPRemoteAnalytics.h"
#include "common/analytics/IRemoteAdsAnalytics.h"
#include "common/analytics/LocalNotificationType.h"
#include "persistence/remote_config/records/SettingsEnums.h"

enum class QuestCategoryId : std::int32_t;
enum class DealType : std::int32_t;
namespace Quorvane::Persistence {
class GameSaveMetadata;
}

/// The analytics facade of the process: every feature reports through one named operation, which turns
/// it into events for the analytics services. A failure while reporting is logged and never reaches the
/// caller; reports made during a save migration are dropped.
class IAnalyticsManager : public IRemoteAdsAnalytics,
                          public IAppTrackingTransparencyAnalytics,
                          public IIAPRemoteAnalytics {
public:
    ~IAnalyticsManager() override = default;
    /// Sends "LogException" with the message, the stack trace cut to 500 characters and the comment.
    virtual void LogException(const std::string& message, const std::string& stackTrace,
                              const std::string* description) = 0;
    /// The cloud platform's dependency check failed.
    virtual void FirebaseModuleFail(DependencyStatus dependencyStatus) = 0;
    /// Two saves disagree: sends the creation time of each.
    virtual void CloudSaveConflict(const Quorvane::Persistence::GameSaveMetadata& local,
                                   const Quorvane::Persistence::GameSaveMetadata& cloud) = 0;
    /// Sends "Login".
    virtual void Login() = 0;
    /// The player opened the game from a reminder.
    virtual void OpenLocalNotification(LocalNotificationType type) = 0;
    /// The player opened the game from a push message.
    virtual void OpenPushNotification(const std::string& notificationId) = 0;
    /// Runs one report: at once unless a save migration is in progress; its failures are logged.
    virtual void SendSafeEvent(const std::function<void()>& evt) = 0;
    /// Sends "test_group_<group>" with the common parameters of start-up.
    virtual void TestGroup(const std::string& group) = 0;
    /// The basic stage tutorial started.
    virtual void TutorialBegin() = 0;
    /// One step of the tutorials (each once per save).
    virtual void Tutorial_1_Table() = 0;
    virtual void Tutorial_1_Order() = 0;
    virtual void Tutorial_1_Dish() = 0;
    virtual void Tutorial_1_Serve() = 0;
    virtual void Tutorial_1_Coins() = 0;
    virtual void Tutorial_2_Start() = 0;
    virtual void Tutorial_2_FirstAssign() = 0;
    virtual void Tutorial_2_SecondAssign() = 0;
    virtual void Tutorial_2_GetClient() = 0;
    virtual void Tutorial_2_ThirdAssign() = 0;
    virtual void Tutorial_3_Start() = 0;
    virtual void Tutorial_3_PlaceFirstClient() = 0;
    virtual void Tutorial_3_GrabFirstItem() = 0;
    virtual void Tutorial_3_ServeFirstItem() = 0;
    virtual void Tutorial_3_PlaceSecondClient() = 0;
    virtual void Tutorial_3_GetOrder() = 0;
    virtual void Tutorial_3_GrabSecondItem() = 0;
    virtual void Tutorial_3_GrabThirdItem() = 0;
    virtual void Tutorial_3_ServeFinalItems() = 0;
    virtual void Tutorial_4_Start() = 0;
    virtual void Tutorial_4_BigTable() = 0;
    virtual void Tutorial_4_Dialog() = 0;
    virtual void Tutorial_4_Client() = 0;
    virtual void Tutorial_4_SmallTable() = 0;
    virtual void Tutorial_5_Start() = 0;
    virtual void Tutorial_5_LevelOpen() = 0;
    virtual void Tutorial_5_PlayButton() = 0;
    virtual void Tutorial_6_Start() = 0;
    virtual void Tutorial_6_Open_Upgrades() = 0;
    virtual void Tutorial_6_First_Dialog() = 0;
    virtual void Tutorial_6_Select_Item() = 0;
    virtual void Tutorial_6_Buy_Item() = 0;
    virtual void Tutorial_6_Confirm_Buy() = 0;
    virtual void Tutorial_6_Second_Dialog() = 0;
    virtual void Tutorial_6_Close_Menu() = 0;
    virtual void Tutorial_6_Open_Stage() = 0;
    virtual void Tutorial_6_End() = 0;
    virtual void Tutorial_7_Start() = 0;
    virtual void Tutorial_7_End() = 0;
    virtual void Tutorial_8_Start() = 0;
    virtual void Tutorial_8_Dialog() = 0;
    virtual void Tutorial_8_End() = 0;
    virtual void TutorialEndCore() = 0;
    virtual void TutorialCompleted() = 0;
    virtual void TutorialCompletedPhone() = 0;
    virtual void NotificationsEnabledIOS() = 0;
    /// Sends the play-time counters (only while a game context is active).
    virtual void PlayTime() = 0;
    /// The total play time reached a milestone.
    virtual void PlayTimeMilestone(std::int64_t timePlayed, int interval) = 0;
    /// Sends "screen_<current>" with the parameter "source" set to the previous screen (empty: none).
    virtual void OpenScreen(const std::string& current, const std::string& source) = 0;
    virtual void QuestCompleted(MapId mapId, const std::string& questId, QuestCategoryId categoryId,
                                double questDuration, int totalMapQuestsCompleted) = 0;
    virtual void QuestClaimed(MapId mapId, const std::string& questId, QuestCategoryId categoryId,
                              double questClaimDuration, int totalMapQuestsCompleted) = 0;
    virtual void TutorialLineInteractionComplete() = 0;
    virtual void TutorialOrderInteractionComplete() = 0;
    virtual void TutorialDishInteractionComplete() = 0;
    virtual void TutorialRewardInteractionComplete() = 0;
    virtual void TutorialUpgradeStepComplete(int step) = 0;
    virtual void TutorialRestaurantObjectiveStepComplete(int step) = 0;
    /// An entity of the kind named `type` ("Worker") reached a new level.
    virtual void UpgradeComplete(const std::string& type, int newLevel) = 0;
    virtual void UpgradeAllRestaurants(int restaurantId) = 0;
    /// A customer group was seated; `matched` tells whether the colours matched.
    virtual void CustomerPlaced(bool matched, int groupId) = 0;
    /// An angry group walked out in the state named `state` ("WaitingOrder"); states other than the
    /// queue, the order, the dish and eating send nothing.
    virtual void CustomerLeft(const std::string& state, int groupSize) = 0;
    virtual void DishExpired() = 0;
    virtual void DishDelivered(int groupId) = 0;
    virtual void TakeOrder(int groupId) = 0;
    virtual void StageStart(int stageNumber) = 0;
    virtual void StageWin(int stageNumber, int tries, int stars) = 0;
    virtual void StageWinAllStars(int stageNumber) = 0;
    virtual void StageLose(int stageNumber, int tries) = 0;
    virtual void StageReplay(int stageNumber, int stars) = 0;
    virtual void ClickPreLevelUpgrade() = 0;
    virtual void ClickBottomBarQuests() = 0;
    virtual void ClickBottomBarUpgrade() = 0;
    virtual void ClickSagaMapRestaurantUpgrade() = 0;
    virtual void RestaurantUpgraded(int restaurantId, int level) = 0;
    virtual void NoEnergyPopup() = 0;
    virtual void GetEnergyPopup() = 0;
    virtual void StageCompleteBlock(int stageId) = 0;
    virtual void StageCompleteNextStage(int stageId) = 0;
    virtual void UnlockRestaurantButton() = 0;
    virtual void UnlockRestaurantProgressBar() = 0;
    /// A rush started in the stage.
    virtual void RushMode(int stageId) = 0;
    virtual void IAPShopOpen() = 0;
    virtual void IAPShopClose() = 0;
    virtual void ConfirmNotEnoughHC() = 0;
    virtual void DoubleCoins(int stageId, int originalCoins) = 0;
    virtual void DoubleCoinsRefused(int stageId, int originalCoins) = 0;
    virtual void LastPush(int stageId) = 0;
    virtual void LastPushRefused(int stageId) = 0;
    virtual void SecondChance(int stageId) = 0;
    virtual void SecondChanceRefused(int stageId) = 0;
    virtual void OpenCloudSave() = 0;
    virtual void LoadCloudSave() = 0;
    virtual void KeepLocalSave() = 0;
    virtual void RandomReward(const std::string& offer) = 0;
    virtual void RandomRewardOpen(const std::string& offer) = 0;
    virtual void RandomRewardClose(const std::string& offer) = 0;
    virtual void SendSoftCurrencyTransaction(const std::string& source) = 0;
    virtual void SendHardCurrencyTransaction(const std::string& source) = 0;
    /// A daily deal was bought; `reward` names the kind of reward ("Energy").
    virtual void DailyDealBuy(const std::string& reward, DealType cost) = 0;
    virtual void EnjoyGameConfirm() = 0;
    virtual void EnjoyGameDeny() = 0;
    virtual void ReviewConfirm() = 0;
    virtual void FeedbackConfirm() = 0;
    virtual void LocalNotificationsPopupConfirm() = 0;
    virtual void LocalNotificationsPopupDeny() = 0;
};
