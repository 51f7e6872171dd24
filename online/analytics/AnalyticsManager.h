#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "common/analytics/IAnalytics.h"
#include "common/analytics/IAnalyticsManager.h"
#include "engine/core/Debug.h"
#include "foundation/json/SemanticVersion.h"
#include "persistence/IPersistence.h"
#include "platform/analytics/AnalyticsValue.h"
#include "platform/analytics/IAnalyticsSink.h"

class GAAnalyticsManager;
class FacebookManager;

/// The one analytics facade of the process. Each operation builds its events (a name and its own
/// parameters, plus "user_id" and "version_number"), marks the once-per-save ones in the loaded save,
/// sends the design events at once and dispatches every event to its services on the main thread.
class AnalyticsManager final : public IAnalyticsManager {
public:
    /// The services an event goes to (a set of flags).
    enum class Analytics : int {
        None = 0,
        Firebase = 2,
        Facebook = 4,
        EngineAnalytics = 8,
        Singular = 16,
        Default = 2,
        All = -1,
    };
    using Params = Platform::Analytics::Parameters;

    /// The receivers of the events (each service's adapter, or its recorder); any may be null (its
    /// events are dropped). Shared, so that a dispatch still queued for the main thread keeps its
    /// receivers.
    struct Sinks {
        std::shared_ptr<Platform::Analytics::IAnalyticsSink> Firebase;
        std::shared_ptr<Platform::Analytics::IAnalyticsSink> EngineAnalytics;
        std::shared_ptr<Platform::Analytics::IAnalyticsSink> Facebook;
        std::shared_ptr<Platform::Analytics::IAnalyticsSink> Singular;
        std::shared_ptr<Platform::Analytics::IAnalyticsSink> GameAnalytics;
    };

    /// What the facade reads from the process and the session.
    struct Services {
        Sinks sinks;
        SemanticVersion version;
        /// The current user's id, used when no user id was ever stored.
        std::function<std::string()> currentUserId;
        /// The session's play counters; null while there is no session.
        std::function<IAnalytics*()> counters;
        /// The active game context's map once it is initialised; none before.
        std::function<std::optional<MapId>()> activeMap;
        /// Whether the Facebook SDK is initialised (its events are skipped until then).
        std::function<bool()> facebookInitialized;
        /// GameAnalytics' purchase report (the business event with the receipt); may be null.
        std::shared_ptr<GAAnalyticsManager> gameAnalytics;
        /// The Facebook manager once it exists, for its purchase report; may be empty or answer null.
        std::function<FacebookManager*()> facebook;
        /// Whether the device is a tablet.
        std::function<bool()> isTablet;
        /// Runs an action on the main thread (at once when called there).
        std::function<void(std::function<void()>)> schedule;
        /// The device's local wall-clock time.
        std::function<std::chrono::system_clock::time_point()> localNow;
    };

    AnalyticsManager(IPersistence* persistence, Services services);

    static constexpr const char* SUCCESS = "success";
    static constexpr const char* UNKNOWN = "unknown";

    /// Writes the common parameters into `params` and sends the event to `listeners` on the main thread.
    void SendEvent(const std::string& eventName, Params customParams, Analytics listeners);
    /// As SendEvent, unless the event was already sent for the loaded save; marks it sent first.
    void SendUniqueEvent(const std::string& eventName, Params customParams, Analytics listeners);
    /// Whether some report of the catalogue sends an event of this name once per save: the names a
    /// save's set of sent events must keep, as the event could otherwise be sent again.
    static bool IsOncePerSaveEvent(std::string_view name);
    /// A new parameter map.
    static Params CreateEmptyParams() { return {}; }
    static Analytics GetDefaultListeners() { return FS; }
    static Analytics GetListeners() { return FS; }
    /// False while a save migration is in progress.
    bool CanSendEvents() const;

    void SendSafeEvent(const std::function<void()>& evt) override;
    void LogException(const std::string& message, const std::string& stackTrace,
                      const std::string* description) override;
    void FirebaseModuleFail(DependencyStatus dependencyStatus) override;
    void CloudSaveConflict(const Quorvane::Persistence::GameSaveMetadata& local,
                           const Quorvane::Persistence::GameSaveMetadata& cloud) override;
    void Login() override;
    void OpenLocalNotification(LocalNotificationType type) override;
    void OpenPushNotification(const std::string& notificationId) override;
    void TestGroup(const std::string& group) override;
    void TutorialBegin() override;
#define VELMORA_TUTORIAL_STEP(Operation, name) void Operation() override;
#include "online/analytics/AnalyticsTutorialSteps.inc"
#undef VELMORA_TUTORIAL_STEP
    void TutorialEndCore() override;
    void TutorialCompletedPhone() override;
    void NotificationsEnabledIOS() override;
    void PlayTime() override;
    void PlayTimeMilestone(std::int64_t timePlayed, int interval) override;
    void OpenScreen(const std::string& current, const std::string& source) override;
    void QuestCompleted(MapId mapId, const std::string& questId, QuestCategoryId categoryId,
                        double questDuration, int totalMapQuestsCompleted) override;
    void QuestClaimed(MapId mapId, const std::string& questId, QuestCategoryId categoryId,
                      double questClaimDuration, int totalMapQuestsCompleted) override;
    void TutorialUpgradeStepComplete(int step) override;
    void TutorialRestaurantObjectiveStepComplete(int step) override;
    void UpgradeComplete(const std::string& type, int newLevel) override;
    void UpgradeAllRestaurants(int restaurantId) override;
    void CustomerPlaced(bool matched, int groupId) override;
    void CustomerLeft(const std::string& state, int groupSize) override;
    void DishExpired() override;
    void DishDelivered(int groupId) override;
    void TakeOrder(int groupId) override;
    void StageStart(int stageNumber) override;
    void StageWin(int stageNumber, int tries, int stars) override;
    void StageWinAllStars(int stageNumber) override;
    void StageLose(int stageNumber, int tries) override;
    void StageReplay(int stageNumber, int stars) override;
    void ClickPreLevelUpgrade() override;
    void ClickBottomBarQuests() override;
    void ClickBottomBarUpgrade() override;
    void ClickSagaMapRestaurantUpgrade() override;
    void RestaurantUpgraded(int restaurantId, int level) override;
    void NoEnergyPopup() override;
    void GetEnergyPopup() override;
    void StageCompleteBlock(int stageId) override;
    void StageCompleteNextStage(int stageId) override;
    void UnlockRestaurantButton() override;
    void UnlockRestaurantProgressBar() override;
    void RushMode(int stageId) override;
    void IAPShopOpen() override;
    void IAPShopClose() override;
    void ConfirmNotEnoughHC() override;
    void ShopTransactionResultSuccess(const Platform::Store::Product& product,
                                      int currentHardCurrency) override;
    void ShopTransactionResult(const Platform::Store::Product& product, const std::string& result,
                               int currentHardCurrency) override;
    void DoubleCoins(int stageId, int originalCoins) override;
    void DoubleCoinsRefused(int stageId, int originalCoins) override;
    void LastPush(int stageId) override;
    void LastPushRefused(int stageId) override;
    void SecondChance(int stageId) override;
    void SecondChanceRefused(int stageId) override;
    void OpenCloudSave() override;
    void LoadCloudSave() override;
    void KeepLocalSave() override;
    void RandomReward(const std::string& offer) override;
    void RandomRewardOpen(const std::string& offer) override;
    void RandomRewardClose(const std::string& offer) override;
    void SendSoftCurrencyTransaction(const std::string& source) override;
    void SendHardCurrencyTransaction(const std::string& source) override;
    void DailyDealBuy(const std::string& reward, DealType cost) override;
    void EnjoyGameConfirm() override;
    void EnjoyGameDeny() override;
    void ReviewConfirm() override;
    void FeedbackConfirm() override;
    void LocalNotificationsPopupConfirm() override;
    void LocalNotificationsPopupDeny() override;
    void AdsWatched(int count) override;
    void AdStarted(const std::string& adNetwork, const std::string& source) override;
    void AdRewarded(const std::string& adNetwork, const std::string& source) override;
    void AdFail(const std::string& adNetwork, const std::string& description) override;
    void AppTrackingTransparencyEnabled() override;
    void AppTrackingTransparencyDisabled() override;

private:
    static constexpr Analytics F = Analytics::Firebase;
    static constexpr Analytics FS = static_cast<Analytics>(18);
    static constexpr Analytics FES = static_cast<Analytics>(26);

    /// Runs one report unless a migration runs; its failure is logged, never passed on. A template, so a
    /// report's closure costs no allocation.
    template <class Report>
    void Safely(Report&& report) {
        if (!CanSendEvents())
            return;
        try {
            report();
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e);
        }
    }
    std::string UserId() const;
    void Dispatch(std::string name, Params params, Analytics listeners);
    void DesignEvent(const std::string& id);
    /// One event without own parameters, optionally once per save, with its design event of the same id.
    void Simple(const std::string& name, Analytics listeners, bool once, bool design);
    /// The purchase reports of a completed purchase, before its events.
    void ReportPurchase(const Platform::Store::Product& product, const Params& params);
    void Stage(const std::string& prefix, int stageNumber, Params params, const std::string& designId);
    IAnalytics& Counters() const;
    MapId ActiveMap() const;

    /// What a dispatch needs, shared with the dispatches still queued.
    struct Receivers {
        Sinks sinks;
        std::function<bool()> facebookInitialized;
    };

    IPersistence* persistence;
    Services services;
    std::shared_ptr<const Receivers> receivers;
    std::string versionNumber;
    Params defaultParams;
    /// Guards the once-per-save set, which the crash reporter's thread reaches as well.
    std::mutex uniqueLock;
};
