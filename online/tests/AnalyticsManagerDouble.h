/*
 * Gives tests a concrete analytics manager whose reports vanish, so code that needs one can run
 * without a real service. A test derives from it and overrides the operations it wants to observe,
 * while the others stay empty. SendSafeEvent is the exception, as it runs the function it
 * receives. The class keeps no state, so counters and recorded arguments belong in the derived
 * double.
 */
#pragma once

// A facade that sends nothing, for tests of reporters: a test double overrides only the operations it
// watches.

#include <functional>
#include <string>

#include "common/analytics/IAnalyticsManager.h"

namespace Testing {

// Overrides the interface's operations with empty bodies so that derived doubles can be
// instantiated. A new pure virtual operation in IAnalyticsManager needs an override here too,
// otherwise this class and the doubles derived from it become abstract and tests that create them
// stop compiling. Because the methods are marked override, a changed signature in the interface
// also shows up as a compile error here.
class AnalyticsManagerDouble : public IAnalyticsManager {
public:
    // Runs the function before returning, so a counter raised inside it can be checked on the next
    // line of a test. Nothing is caught: an exception from the function reaches the caller, and an
    // empty std::function throws std::bad_function_call.
    void SendSafeEvent(const std::function<void()>& evt) override { evt(); }
    // The last argument is a pointer, so an override should check it for null before reading the
    // text.
    void LogException(const std::string&, const std::string&, const std::string*) override {}
    void FirebaseModuleFail(DependencyStatus) override {}
    void CloudSaveConflict(const Quorvane::Persistence::GameSaveMetadata&,
                           const Quorvane::Persistence::GameSaveMetadata&) override {}
    void Login() override {}
    // PlatformNotificationManager calls this from its pause handler, on pauses as well as resumes.
    // If the platform keeps naming a last notification, Initialize followed by one pause and one
    // resume gives three calls, which a counting override has to expect.
    void OpenLocalNotification(LocalNotificationType) override {}
    void OpenPushNotification(const std::string&) override {}
    void TestGroup(const std::string&) override {}
    // The tutorial steps are separate operations and nothing here checks their order. A test of
    // the sequence has to override each step involved and append to one shared list.
    void TutorialBegin() override {}
    void Tutorial_1_Table() override {}
    void Tutorial_1_Order() override {}
    void Tutorial_1_Dish() override {}
    void Tutorial_1_Serve() override {}
    void Tutorial_1_Coins() override {}
    void Tutorial_2_Start() override {}
    void Tutorial_2_FirstAssign() override {}
    void Tutorial_2_SecondAssign() override {}
    void Tutorial_2_GetClient() override {}
    void Tutorial_2_ThirdAssign() override {}
    void Tutorial_3_Start() override {}
    void Tutorial_3_PlaceFirstClient() override {}
    void Tutorial_3_GrabFirstItem() override {}
    void Tutorial_3_ServeFirstItem() override {}
    void Tutorial_3_PlaceSecondClient() override {}
    void Tutorial_3_GetOrder() override {}
    void Tutorial_3_GrabSecondItem() override {}
    void Tutorial_3_GrabThirdItem() override {}
    void Tutorial_3_ServeFinalItems() override {}
    void Tutorial_4_Start() override {}
    void Tutorial_4_BigTable() override {}
    void Tutorial_4_Dialog() override {}
    void Tutorial_4_Client() override {}
    void Tutorial_4_SmallTable() override {}
    void Tutorial_5_Start() override {}
    void Tutorial_5_LevelOpen() override {}
    void Tutorial_5_PlayButton() override {}
    void Tutorial_6_Start() override {}
    void Tutorial_6_Open_Upgrades() override {}
    void Tutorial_6_First_Dialog() override {}
    void Tutorial_6_Select_Item() override {}
    void Tutorial_6_Buy_Item() override {}
    void Tutorial_6_Confirm_Buy() override {}
    void Tutorial_6_Second_Dialog() override {}
    void Tutorial_6_Close_Menu() override {}
    void Tutorial_6_Open_Stage() override {}
    void Tutorial_6_End() override {}
    void Tutorial_7_Start() override {}
    void Tutorial_7_End() override {}
    void Tutorial_8_Start() override {}
    void Tutorial_8_Dialog() override {}
    void Tutorial_8_End() override {}
    void TutorialEndCore() override {}
    void TutorialCompleted() override {}
    void TutorialCompletedPhone() override {}
    void NotificationsEnabledIOS() override {}
    void PlayTime() override {}
    void PlayTimeMilestone(std::int64_t, int) override {}
    void OpenScreen(const std::string&, const std::string&) override {}
    // Completing and claiming a quest take the same argument types, so an override that records
    // both should also note which of the two was called.
    void QuestCompleted(MapId, const std::string&, QuestCategoryId, double, int) override {}
    void QuestClaimed(MapId, const std::string&, QuestCategoryId, double, int) override {}
    void TutorialLineInteractionComplete() override {}
    void TutorialOrderInteractionComplete() override {}
    void TutorialDishInteractionComplete() override {}
    void TutorialRewardInteractionComplete() override {}
    void TutorialUpgradeStepComplete(int) override {}
    void TutorialRestaurantObjectiveStepComplete(int) override {}
    void UpgradeComplete(const std::string&, int) override {}
    void UpgradeAllRestaurants(int) override {}
    void CustomerPlaced(bool, int) override {}
    void CustomerLeft(const std::string&, int) override {}
    void DishExpired() override {}
    void DishDelivered(int) override {}
    void TakeOrder(int) override {}
    void StageStart(int) override {}
    // Winning, winning with all stars and losing are independent here: none of these methods calls
    // another, so an override of one sees only direct calls to it.
    void StageWin(int, int, int) override {}
    void StageWinAllStars(int) override {}
    void StageLose(int, int) override {}
    void StageReplay(int, int) override {}
    void ClickPreLevelUpgrade() override {}
    void ClickBottomBarQuests() override {}
    void ClickBottomBarUpgrade() override {}
    void ClickSagaMapRestaurantUpgrade() override {}
    void RestaurantUpgraded(int, int) override {}
    void NoEnergyPopup() override {}
    void GetEnergyPopup() override {}
    void StageCompleteBlock(int) override {}
    void StageCompleteNextStage(int) override {}
    void UnlockRestaurantButton() override {}
    void UnlockRestaurantProgressBar() override {}
    void RushMode(int) override {}
    void IAPShopOpen() override {}
    void IAPShopClose() override {}
    void ConfirmNotEnoughHC() override {}
    // Accepting and refusing are separate operations with the same argument types. To prove that
    // exactly one was reported, a test has to watch both.
    void DoubleCoins(int, int) override {}
    void DoubleCoinsRefused(int, int) override {}
    void LastPush(int) override {}
    void LastPushRefused(int) override {}
    void SecondChance(int) override {}
    void SecondChanceRefused(int) override {}
    void OpenCloudSave() override {}
    void LoadCloudSave() override {}
    void KeepLocalSave() override {}
    void RandomReward(const std::string&) override {}
    void RandomRewardOpen(const std::string&) override {}
    void RandomRewardClose(const std::string&) override {}
    void SendSoftCurrencyTransaction(const std::string&) override {}
    void SendHardCurrencyTransaction(const std::string&) override {}
    void DailyDealBuy(const std::string&, DealType) override {}
    void EnjoyGameConfirm() override {}
    void EnjoyGameDeny() override {}
    void ReviewConfirm() override {}
    void FeedbackConfirm() override {}
    // LocalNotificationPopupModel reports the answer after storing the option and before closing.
    // An override that looks at the model at this point therefore finds the option already changed
    // while WasOpened is still false.
    void LocalNotificationsPopupConfirm() override {}
    void LocalNotificationsPopupDeny() override {}
    void AdsWatched(int) override {}
    void AdStarted(const std::string&, const std::string&) override {}
    void AdRewarded(const std::string&, const std::string&) override {}
    void AdFail(const std::string&, const std::string&) override {}
    // The product arrives by reference, so a recording override should copy what it needs instead
    // of keeping the address. Success has its own operation, and overriding it does not capture
    // calls to the general result below.
    void ShopTransactionResultSuccess(const Platform::Store::Product&, int) override {}
    void ShopTransactionResult(const Platform::Store::Product&, const std::string&, int) override {}
    void AppTrackingTransparencyEnabled() override {}
    void AppTrackingTransparencyDisabled() override {}
};

}  // namespace Testing
