/*
 * Turns moments of the game into named events with parameters and delivers them to the receivers
 * picked by flags. Event methods run inside Safely and mostly end in SendEvent, which adds the
 * user id and version, or in SendUniqueEvent, which first marks the name in the loaded save. Both
 * lead to Dispatch, which schedules the delivery. Design events for GameAnalytics skip that path
 * and go to their sink at once. Save, play counters and active map are looked up at each call, so
 * an event that needs one of them depends on a running session.
 */
#include "online/analytics/AnalyticsManager.h"

#include <algorithm>
#include <ctime>
#include <set>
#include <string_view>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "foundation/json/SerializableDateTime.h"
#include "online/analytics/FacebookManager.h"
#include "online/analytics/GAAnalyticsManager.h"
#include "persistence/records/GameSaveMetadata.h"
#include "persistence/remote_config/records/DailyDealsSettings.h"
#include "persistence/remote_config/records/QuestManagerSettings.h"

namespace {

using Params = AnalyticsManager::Params;

// Counted in bytes, as std::string::size does, and applied after the trace has been shortened.
constexpr std::size_t MaxStackTrace = 500;

// True when the two sets share at least one bit: 6 and 2 share 2, so the result is true, while 6
// and 1 share nothing.
bool Contains(AnalyticsManager::Analytics source, AnalyticsManager::Analytics flags) {
    return (static_cast<int>(source) & static_cast<int>(flags)) != 0;
}

// The text is sent as "map_id", so changing a string here changes the reported data. The switch
// has no default, which lets a compiler warn about an enumerator without a case; a value that
// matches none is sent as its decimal number.
std::string MapName(MapId id) {
    switch (id) {
        case MapId::Invalid:
            return "Invalid";
        case MapId::Restaurant1:
            return "Restaurant1";
        case MapId::Restaurant2:
            return "Restaurant2";
        case MapId::Restaurant3:
            return "Restaurant3";
        case MapId::Restaurant4:
            return "Restaurant4";
        case MapId::Restaurant5:
            return "Restaurant5";
        case MapId::Restaurant6:
            return "Restaurant6";
        case MapId::Generic:
            return "Generic";
        case MapId::Map0:
            return "Map0";
        case MapId::Map1:
            return "Map1";
        case MapId::Map2:
            return "Map2";
        case MapId::Map3:
            return "Map3";
    }
    return std::to_string(static_cast<int>(id));
}

// The strings repeat the enumerator spellings to the letter. A value without a case is sent as its
// number, so 8 becomes "8".
std::string StatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavilableMissing:
            return "UnavilableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return std::to_string(static_cast<int>(status));
}

// The type can come from a cast notification id, as PlatformNotificationManager does it, so values
// without an enumerator can arrive here; id 7 is reported as "7".
std::string NotificationName(LocalNotificationType type) {
    switch (type) {
        case LocalNotificationType::Invalid:
            return "Invalid";
        case LocalNotificationType::EnergyFull:
            return "EnergyFull";
    }
    return std::to_string(static_cast<int>(type));
}

/// The type of a walked-out group as reported, from the name of its state; none for states that are
/// not reported.
const char* LeftType(const std::string& state) {
    if (state == "Queue")
        return "line";
    if (state == "OrderAvailable")
        return "order";
    if (state == "WaitingOrder")
        return "dish";
    if (state == "Eating")
        return "eating";
    return nullptr;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, because an empty string is found at
// every position.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

/// The general short date and time of the invariant culture ("MM/dd/yyyy HH:mm").
std::string ShortDateTime(std::chrono::system_clock::time_point time) {
    std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm tm{};
    // UTC fields, to match the "_utc" in the parameter names that carry this text.
    gmtime_r(&t, &tm);
    char buffer[32];
    // Seconds are dropped: 09:05:59 on 31 January 2024 gives "01/31/2024 09:05", 16 characters,
    // which fits the buffer together with its terminator.
    std::strftime(buffer, sizeof buffer, "%m/%d/%Y %H:%M", &tm);
    return buffer;
}

/// Whole seconds since 1970 of a local wall-clock time counted as if it were UTC.
std::int64_t LocalTimestamp(std::chrono::system_clock::time_point localNow) {
    std::time_t t = std::chrono::system_clock::to_time_t(localNow);
    std::tm tm{};
    // Breaks the instant into local fields, which timegm then reads as UTC, so the zone's offset
    // ends up in the result. At 12:00 UTC in a zone two hours ahead the fields say 14:00, and the
    // result is 7200 above the true count. The argument must therefore be a real instant, not one
    // already shifted.
    localtime_r(&t, &tm);
    return static_cast<std::int64_t>(timegm(&tm));
}

}  // namespace

AnalyticsManager::AnalyticsManager(IPersistence* persistence, Services services)
    : persistence(persistence), services(std::move(services)) {
    // Unset services get working defaults, so later code calls schedule and localNow without a
    // test. The default schedule runs the delivery inside the Dispatch call itself. The this-> is
    // needed, because the plain name is the constructor's parameter, which has already been moved
    // from.
    if (!this->services.schedule)
        this->services.schedule = [](std::function<void()> action) { action(); };
    if (!this->services.localNow)
        this->services.localNow = [] { return std::chrono::system_clock::now(); };
    // Scheduled deliveries share this constant copy, which keeps it alive for as long as one is
    // waiting. It is filled once, so a later change to services.sinks would not reach Dispatch.
    receivers = std::make_shared<const Receivers>(
        Receivers{this->services.sinks, this->services.facebookInitialized});
    versionNumber = this->services.version.ToString();
    // These two values are fixed at construction and serve TestGroup and TutorialCompletedPhone;
    // SendEvent asks for the user id again on each call.
    defaultParams["user_id"] = UserId();
    defaultParams["version_number"] = versionNumber;
}

bool AnalyticsManager::CanSendEvents() const {
    // Without persistence there is no migration to wait for, so the answer is yes.
    return persistence == nullptr || !persistence->GameSaveMigration().IsMigrationInProgress();
}

void AnalyticsManager::SendSafeEvent(const std::function<void()>& evt) {
    Safely(evt);
}

// The id known to the save wins; the current user's is asked for only when that one is empty. The
// result is empty when neither source has an id.
std::string AnalyticsManager::UserId() const {
    std::string id = persistence != nullptr ? persistence->GetLastKnownUserId() : std::string();
    if (id.empty() && services.currentUserId)
        id = services.currentUserId();
    return id;
}

void AnalyticsManager::SendEvent(const std::string& eventName, Params customParams, Analytics listeners) {
    // Set after the caller's parameters, so a caller's value under either of these two names is
    // overwritten.
    customParams["user_id"] = UserId();
    customParams["version_number"] = versionNumber;
    Dispatch(eventName, std::move(customParams), listeners);
}

// Sends an event at most once per save. The name alone is the key: a second call with the same
// name and other parameters sends nothing. It throws when no save with an analytics record is
// loaded, because the mark would have nowhere to go.
void AnalyticsManager::SendUniqueEvent(const std::string& eventName, Params customParams,
                                       Analytics listeners) {
    auto file = persistence != nullptr ? persistence->GameSaveFile() : nullptr;
    if (!file || file->Model() == nullptr || !file->Model()->AnalyticsModel)
        throw Engine::InvalidOperationException("No save is loaded to mark " + eventName + " as sent.");
    {
        // Looking up and marking the name happen under one lock, so two threads cannot both find
        // it unsent. The lock ends before the event is sent.
        std::lock_guard lock(uniqueLock);
        auto& data = *file->Model()->AnalyticsModel;
        data.AdoptEarlierKeys();
        // The name is marked before the event goes out, so it stays marked even if the sending
        // fails: an event may be lost but is not sent twice.
        if (!data.UniqueAnalyticsSent.insert(eventName).second)
            return;
    }
    SendEvent(eventName, std::move(customParams), listeners);
}

void AnalyticsManager::Dispatch(std::string name, Params params, Analytics listeners) {
    // Built before the name is moved into the delivery below. It stays empty for LogException,
    // which therefore writes no line to the log.
    std::string logLine = name != "LogException" ? "Sending event " + name : std::string();
    // The dispatch holds its receivers, not the facade: it may run at the next frame.
    services.schedule(
        [to = receivers, name = std::move(name), params = std::move(params), listeners]() mutable {
            // One slot for each of the four flags tested below; a further receiver needs a larger
            // array.
            Platform::Analytics::IAnalyticsSink* chosen[4];
            int count = 0;
            if (Contains(listeners, Analytics::EngineAnalytics) && to->sinks.EngineAnalytics)
                chosen[count++] = to->sinks.EngineAnalytics.get();
            if (Contains(listeners, Analytics::Firebase) && to->sinks.Firebase)
                chosen[count++] = to->sinks.Firebase.get();
            // Asked when the delivery runs, not when the event is made, so an SDK that becomes
            // ready in between still gets the event, and one that is not ready misses it.
            if (Contains(listeners, Analytics::Facebook) && to->sinks.Facebook && to->facebookInitialized &&
                to->facebookInitialized())
                chosen[count++] = to->sinks.Facebook.get();
            if (Contains(listeners, Analytics::Singular) && to->sinks.Singular)
                chosen[count++] = to->sinks.Singular.get();
            // Each receiver but the last gets a copy; the last one takes the event itself.
            for (int i = 0; i + 1 < count; ++i)
                chosen[i]->Record(name, params);
            // With no receiver chosen, the index would be -1, hence the test.
            if (count > 0)
                chosen[count - 1]->Record(std::move(name), std::move(params));
        });
    // Written whether or not a receiver took the event. With the default schedule the delivery has
    // already run by now; with a queue it may still be waiting.
    if (!logLine.empty())
        Engine::Debug::Log(logLine);
}

// Goes to the sink directly on the calling thread: no scheduling, no user id or version, and no
// mark in the save.
void AnalyticsManager::DesignEvent(const std::string& id) {
    if (services.sinks.GameAnalytics)
        services.sinks.GameAnalytics->Record(id, {});
}

// The common form of events without parameters of their own. The flag once chooses between marking
// the name in the save and sending it on each call.
void AnalyticsManager::Simple(const std::string& name, Analytics listeners, bool once, bool design) {
    Safely([&] {
        if (once)
            SendUniqueEvent(name, {}, listeners);
        else
            SendEvent(name, {}, listeners);
        // SendUniqueEvent simply returns for a name already sent, so the design event still goes
        // out on each repeated call. It is skipped only when the sending above throws.
        if (design)
            DesignEvent(name);
    });
}

// Looks the counters up anew on each call and throws when there are none, which stops the calling
// event before it is sent. PlayTime does its own lookup instead, because it stays silent in that
// case.
IAnalytics& AnalyticsManager::Counters() const {
    IAnalytics* counters = services.counters ? services.counters() : nullptr;
    if (counters == nullptr)
        throw Engine::InvalidOperationException("There are no play counters without a game session.");
    return *counters;
}

// A missing service and a service that returns no map are treated alike: both throw.
MapId AnalyticsManager::ActiveMap() const {
    auto map = services.activeMap ? services.activeMap() : std::nullopt;
    if (!map)
        throw Engine::InvalidOperationException("There is no active game context.");
    return *map;
}

void AnalyticsManager::LogException(const std::string& message, const std::string& stackTrace,
                                    const std::string* description) {
    Safely([&] {
        Params params;
        params["message"] = message;
        // Shortened before the cut, so that these long markers do not use up the limit and more of
        // the real trace fits.
        std::string trace = ReplaceAll(stackTrace, "<00000000000000000000000000000000>", "<>");
        if (trace.size() > MaxStackTrace)
            trace.resize(MaxStackTrace);
        params["stack_trace"] = std::move(trace);
        // Without a description the parameter is left out rather than sent empty.
        if (description != nullptr)
            params["comment"] = *description;
        SendEvent("LogException", std::move(params), F);
    });
}

void AnalyticsManager::FirebaseModuleFail(DependencyStatus dependencyStatus) {
    Safely([&] {
        SendEvent("FirebaseModuleFail", {{"dependency_status", StatusName(dependencyStatus)}}, F);
    });
}

void AnalyticsManager::CloudSaveConflict(const Quorvane::Persistence::GameSaveMetadata& local,
                                         const Quorvane::Persistence::GameSaveMetadata& cloud) {
    Safely([&] {
        // Both dates are precise to the minute, so two saves made within the same minute are
        // reported with equal texts.
        SendEvent("CloudSaveConflict",
                  {{"local_date_utc", ShortDateTime(local.CreationTimeUtc())},
                   {"cloud_date_utc", ShortDateTime(cloud.CreationTimeUtc())}},
                  F);
    });
}

void AnalyticsManager::Login() {
    Simple("Login", F, false, false);
}

void AnalyticsManager::OpenLocalNotification(LocalNotificationType type) {
    Safely([&] {
        SendEvent("open_local_notification",
                  {{"notification_id", NotificationName(type)},
                   {"local_timestamp", LocalTimestamp(services.localNow())}},
                  F);
    });
}

void AnalyticsManager::OpenPushNotification(const std::string& notificationId) {
    Safely([&] {
        SendEvent(
            "open_push_notification",
            {{"notification_id", notificationId}, {"local_timestamp", LocalTimestamp(services.localNow())}},
            F);
    });
}

// Calls Dispatch directly with the default parameters, so the event carries the user id known when
// the manager was built, not the current one.
void AnalyticsManager::TestGroup(const std::string& group) {
    Safely([&] { Dispatch("test_group_" + group, defaultParams, F); });
}

void AnalyticsManager::TutorialBegin() {
    Safely([&] {
        // The analytics service's standard tutorial event, sent on every call, straight to its sink
        // (no common parameters).
        if (services.sinks.Firebase)
            services.sinks.Firebase->Record("tutorial_begin", {});
        // Throws when no save is loaded. The standard event above has gone out by then, while the
        // design event below is not sent.
        SendUniqueEvent("tuto_begin", {}, FS);
        DesignEvent("tuto_begin");
    });
}

// Makes one method for each entry of the included list. IsOncePerSaveEvent reads the same list, so
// a step added there is both sent and recognised as a name to keep.
#define VELMORA_TUTORIAL_STEP(Operation, name) \
    void AnalyticsManager::Operation() {       \
        Simple(name, FS, true, true);          \
    }
#include "online/analytics/AnalyticsTutorialSteps.inc"
#undef VELMORA_TUTORIAL_STEP

// Has to recognise each name that is passed to SendUniqueEvent. The Analytics constructor erases
// all other names from the save's set of sent events, so a name missing here would be forgotten at
// the next load and sent a second time. Whoever adds a unique event must add its name or prefix
// here.
bool AnalyticsManager::IsOncePerSaveEvent(std::string_view name) {
    // Built once, on the first call. The transparent comparison std::less<> lets a string_view be
    // looked up without making a string of it.
    static const std::set<std::string, std::less<>> named = [] {
        std::set<std::string, std::less<>> names = {
            "tuto_begin",          "stage_start",         "stage_win",
            "stage_win_all_stars", "stage_lose",          "stage_replay",
            "coins_doubled",       "refuse_double_coins", "last_push",
            "refuse_last_push",    "second_chance",       "refuse_second_chance",
            "random_reward",       "random_reward_open",  "random_reward_close",
            "ad_started",          "ad_rewarded",         "ad_fail"};
#define VELMORA_TUTORIAL_STEP(Operation, stepName) names.insert(stepName);
#include "online/analytics/AnalyticsTutorialSteps.inc"
#undef VELMORA_TUTORIAL_STEP
        return names;
    }();
    if (named.contains(name))
        return true;
    // Names made of a number: a stage's, a step's, a count of ads.
    for (std::string_view prefix : {"stage_start_", "stage_win_", "stage_win_all_stars_", "stage_lose_",
                                    "stage_replay_", "ads_watched_", "tuto_upgrade_", "tuto_objectives_"}) {
        if (!name.starts_with(prefix))
            continue;
        // Prefixes can overlap. For "stage_win_all_stars_3" the prefix "stage_win_" leaves
        // "all_stars_3", which is no number, so the loop goes on until "stage_win_all_stars_"
        // leaves "3".
        std::string_view number = name.substr(prefix.size());
        // std::to_string writes a minus for negative numbers, so one is allowed: "stage_start_-1"
        // is accepted.
        if (number.starts_with('-'))
            number.remove_prefix(1);
        // The test for empty is needed because all_of is true for an empty range; without it a
        // bare "stage_start_" or "stage_start_-" would pass.
        if (!number.empty() &&
            std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return true;
    }
    // Names made of an ad's source.
    for (std::string_view prefix : {"ad_started_", "ad_rewarded_"}) {
        // A source is free text, so whatever follows the prefix is accepted, but the prefix alone
        // is not.
        if (name.starts_with(prefix) && name.size() > prefix.size())
            return true;
    }
    return false;
}

void AnalyticsManager::TutorialEndCore() {
    Simple("tuto_end_core", FS, false, true);
    // A device counts as a phone when no tablet check is provided.
    if (!services.isTablet || !services.isTablet())
        TutorialCompletedPhone();
}

void AnalyticsManager::TutorialCompletedPhone() {
    Safely([&] {
        // Captures copies of the sinks and parameters, not the manager, so it can run after the
        // manager is gone. It bypasses Dispatch: no line is logged, and Singular gets the bare
        // name while Firebase gets the default parameters.
        services.schedule([sinks = services.sinks, params = defaultParams] {
            if (sinks.Firebase)
                sinks.Firebase->Record("tuto_complete_phone", params);
            if (sinks.Singular)
                sinks.Singular->Record("tuto_complete_phone", {});
        });
    });
}

void AnalyticsManager::NotificationsEnabledIOS() {
    Simple("notifications_enabled", F, false, false);
}

void AnalyticsManager::PlayTime() {
    Safely([&] {
        IAnalytics* counters = services.counters ? services.counters() : nullptr;
        // Without counters or an active map there is no session to report, so the call ends
        // quietly instead of throwing. The map only serves as this test; it is not sent.
        if (counters == nullptr || !services.activeMap || !services.activeMap())
            return;
        // Whole seconds since 1970, with the fraction cut off.
        auto firstOpen =
            std::chrono::duration_cast<std::chrono::seconds>(counters->FirstPlayTimeUtc().time_since_epoch())
                .count();
        SendEvent("playtime",
                  {{"time_of_first_open", static_cast<std::int64_t>(firstOpen)},
                   {"total_in_app_time", counters->TotalTimePlayed()},
                   {"total_ads_watched", counters->TotalAdsWatched()},
                   {"total_iap_purchases", counters->IAPBought()},
                   {"quest_complete", 0}},
                  FS);
    });
}

// The played time becomes part of the name: 600 sends "playtime_600s" and the design event
// "playtime:600".
void AnalyticsManager::PlayTimeMilestone(std::int64_t timePlayed, int) {
    Safely([&] {
        IAnalytics& counters = Counters();
        SendEvent("playtime_" + std::to_string(timePlayed) + "s",
                  {{"total_ads_watched", counters.TotalAdsWatched()},
                   {"total_iap_purchases", counters.IAPBought()},
                   {"quest_complete", 0}},
                  F);
        DesignEvent("playtime:" + std::to_string(timePlayed));
    });
}

void AnalyticsManager::OpenScreen(const std::string& current, const std::string& source) {
    Safely([&] { SendEvent("screen_" + current, {{"source", source}}, FS); });
}

void AnalyticsManager::QuestCompleted(MapId mapId, const std::string& questId, QuestCategoryId categoryId,
                                      double questDuration, int totalMapQuestsCompleted) {
    Safely([&] {
        // The counters are fetched while the parameters are being built, so without a session this
        // throws before anything is sent. The category goes out as its number, the map as its
        // name.
        SendEvent("quest_completed",
                  {{"map_id", MapName(mapId)},
                   {"quest_id", questId},
                   {"category_id", static_cast<std::int32_t>(categoryId)},
                   {"quest_time", questDuration},
                   {"total_map_quests_completed", totalMapQuestsCompleted},
                   {"total_in_app_time", Counters().TotalTimePlayed()}},
                  F);
    });
}

void AnalyticsManager::QuestClaimed(MapId mapId, const std::string& questId, QuestCategoryId categoryId,
                                    double questClaimDuration, int totalMapQuestsCompleted) {
    Safely([&] {
        SendEvent("quest_claimed",
                  {{"map_id", MapName(mapId)},
                   {"category_id", static_cast<std::int32_t>(categoryId)},
                   {"quest_id", questId},
                   {"total_map_quests_claimed", totalMapQuestsCompleted},
                   {"quest_time", questClaimDuration},
                   {"total_in_app_time", Counters().TotalTimePlayed()}},
                  FS);
    });
}

// Each step has its own name, such as "tuto_upgrade_3", and so its own mark in the save. The
// prefix must stay in the list of IsOncePerSaveEvent, as must the one of the objective steps
// below.
void AnalyticsManager::TutorialUpgradeStepComplete(int step) {
    Simple("tuto_upgrade_" + std::to_string(step), FS, true, true);
}

void AnalyticsManager::TutorialRestaurantObjectiveStepComplete(int step) {
    Simple("tuto_objectives_" + std::to_string(step), FS, true, true);
}

void AnalyticsManager::UpgradeComplete(const std::string& name, int newLevel) {
    Safely([&] {
        // Fetched first, so that without an active map none of the three events goes out.
        std::string map = MapName(ActiveMap());
        SendEvent("upgrade_complete", {{"map_id", map}, {"type", name}, {"level", newLevel}}, FS);
        DesignEvent("upgrade_complete:" + name);
        // The same upgrade again under a name of its own; it needs no "type", since the name
        // already says it.
        SendEvent("upgrade_complete_" + name, {{"map_id", map}, {"level", newLevel}}, F);
    });
}

// Restaurant 2 gives the event "all_restaurant_upgrades_2" and the design event
// "all_restaurant_upgrades:2", where a colon separates the parts.
void AnalyticsManager::UpgradeAllRestaurants(int restaurantId) {
    Safely([&] {
        SendEvent("all_restaurant_upgrades_" + std::to_string(restaurantId),
                  {{"total_in_app_time", Counters().TotalTimePlayed()}}, FS);
        DesignEvent("all_restaurant_upgrades:" + std::to_string(restaurantId));
    });
}

void AnalyticsManager::CustomerPlaced(bool matched, int groupId) {
    Safely([&] { SendEvent("customer_placed", {{"matched", matched}, {"group_id", groupId}}, FS); });
}

void AnalyticsManager::CustomerLeft(const std::string& state, int groupSize) {
    Safely([&] {
        std::string map = MapName(ActiveMap());
        const char* type = LeftType(state);
        // LeftType knows four states. Any other throws here, before the event is built, so no
        // group is reported with an empty type.
        if (type == nullptr)
            throw Engine::NotImplementedException("A group leaving in the state " + state +
                                                  " is not reported.");
        SendEvent("customer_left",
                  {{"map_id", map},
                   {"type", std::string(type)},
                   {"group_size", groupSize},
                   {"total_in_app_time", Counters().TotalTimePlayed()}},
                  FS);
    });
}

void AnalyticsManager::DishExpired() {
    Safely([&] { SendEvent("dish_expired", {{"map_id", MapName(ActiveMap())}}, FS); });
}

void AnalyticsManager::DishDelivered(int groupId) {
    Safely([&] { SendEvent("dish_delivered", {{"group_id", groupId}}, FS); });
}

void AnalyticsManager::TakeOrder(int groupId) {
    Safely([&] { SendEvent("order_taken", {{"group_id", groupId}}, FS); });
}

// Sends a stage event under two names, each marked on its own: the numbered one once per stage,
// the general one once per save. Winning stage 3 with 2 tries and 1 star sends "stage_win_3", the
// design event "stage_win_3:2:1", and "stage_win" with stage_id 3. A later win of stage 4 sends
// "stage_win_4" but no second "stage_win".
void AnalyticsManager::Stage(const std::string& prefix, int stageNumber, Params params,
                             const std::string& designId) {
    Safely([&] {
        std::string numbered = prefix + "_" + std::to_string(stageNumber);
        // Copied before params is moved into the first event. Only the general event needs
        // "stage_id", as the other has the number in its name.
        Params generic = params;
        generic["stage_id"] = stageNumber;
        SendUniqueEvent(numbered, std::move(params), FS);
        // Not tied to the marks in the save, so a repeated stage sends it again. A non-empty
        // designId brings its own leading colon.
        DesignEvent(designId.empty() ? numbered : numbered + designId);
        SendUniqueEvent(prefix, std::move(generic), F);
    });
}

void AnalyticsManager::StageStart(int stageNumber) {
    Stage("stage_start", stageNumber, {}, {});
}

void AnalyticsManager::StageWin(int stageNumber, int tries, int stars) {
    Stage("stage_win", stageNumber, {{"tries", tries}, {"stars", stars}},
          ":" + std::to_string(tries) + ":" + std::to_string(stars));
}

void AnalyticsManager::StageWinAllStars(int stageNumber) {
    Stage("stage_win_all_stars", stageNumber, {}, {});
}

void AnalyticsManager::StageLose(int stageNumber, int tries) {
    Stage("stage_lose", stageNumber, {{"tries", tries}}, ":" + std::to_string(tries));
}

void AnalyticsManager::StageReplay(int stageNumber, int stars) {
    Stage("stage_replay", stageNumber, {{"stars", stars}}, ":" + std::to_string(stars));
}

void AnalyticsManager::ClickPreLevelUpgrade() {
    Simple("click_pre_level_upgrade", FS, false, false);
}

void AnalyticsManager::ClickBottomBarQuests() {
    Simple("click_bottom_bar_quests", FS, false, false);
}

void AnalyticsManager::ClickBottomBarUpgrade() {
    Simple("click_bottom_bar_upgrade", FS, false, false);
}

void AnalyticsManager::ClickSagaMapRestaurantUpgrade() {
    Simple("click_map_upgrade", FS, false, false);
}

// The restaurant comes before the level: restaurant 2 reaching level 5 gives
// "restaurant_upgrade_2_5".
void AnalyticsManager::RestaurantUpgraded(int restaurantId, int level) {
    Simple("restaurant_upgrade_" + std::to_string(restaurantId) + "_" + std::to_string(level), FS, false,
           true);
}

void AnalyticsManager::NoEnergyPopup() {
    Simple("popup_no_energy", FS, false, false);
}

void AnalyticsManager::GetEnergyPopup() {
    Simple("popup_get_energy", FS, false, false);
}

void AnalyticsManager::StageCompleteBlock(int stageId) {
    Safely([&] { SendEvent("popup_stage_complete_block", {{"stage_id", stageId}}, FS); });
}

void AnalyticsManager::StageCompleteNextStage(int stageId) {
    Safely([&] { SendEvent("popup_stage_complete_next_stage_click", {{"stage_id", stageId}}, FS); });
}

// Shares its event name with UnlockRestaurantProgressBar; only "input_name" tells the two apart.
void AnalyticsManager::UnlockRestaurantButton() {
    Safely([&] { SendEvent("popup_unlock_restaurant", {{"input_name", std::string("level_button")}}, FS); });
}

void AnalyticsManager::UnlockRestaurantProgressBar() {
    Safely([&] { SendEvent("popup_unlock_restaurant", {{"input_name", std::string("level_bar")}}, FS); });
}

void AnalyticsManager::RushMode(int stageId) {
    Safely([&] { SendEvent("rush_mode", {{"stage_id", stageId}}, FS); });
}

void AnalyticsManager::IAPShopOpen() {
    Simple("iap_shop_open", F, false, false);
}

void AnalyticsManager::IAPShopClose() {
    Simple("iap_shop_close", F, false, false);
}

void AnalyticsManager::ConfirmNotEnoughHC() {
    Simple("popup_not_enough_hc_confirm", F, false, false);
}

// Passes the one result text that makes ShopTransactionResult report the purchase as well.
void AnalyticsManager::ShopTransactionResultSuccess(const Platform::Store::Product& product,
                                                    int currentHardCurrency) {
    ShopTransactionResult(product, SUCCESS, currentHardCurrency);
}

void AnalyticsManager::ShopTransactionResult(const Platform::Store::Product& product,
                                             const std::string& result, int currentHardCurrency) {
    Safely([&] {
        Params params{{"product_id", product.definition.id},
                      {"purchase_result", result},
                      {"hc_current", currentHardCurrency}};
        // The match is exact: with any other result the transaction events still go out, but no
        // purchase is reported.
        if (result == SUCCESS)
            ReportPurchase(product, params);
        SendEvent("transaction_iap", params, FES);
        // The last use of the parameters, so they are moved; the event before it had to take a
        // copy.
        SendEvent("transaction_iap_" + result, std::move(params), F);
        DesignEvent("transaction_iap_" + result);
    });
}

// Each receiver is optional and tested separately, so a missing one does not hold back the others.
// The parameters are only read, because the caller sends them again afterwards.
void AnalyticsManager::ReportPurchase(const Platform::Store::Product& product, const Params& params) {
    // The business event of GameAnalytics with the receipt's purchase data and signature, the Facebook
    // SDK's purchase once it is initialised, then Singular's: price and currency with the three
    // parameters. The first two go out at once, on the reporting thread. A receipt GameAnalytics cannot
    // read is logged there and keeps none of the others from going out.
    if (services.gameAnalytics)
        services.gameAnalytics->LogPayment(
            {product.definition.storeSpecificId.empty() ? product.definition.id
                                                        : product.definition.storeSpecificId,
             product.metadata.isoCurrencyCode, product.metadata.localizedPrice, product.receipt});
    // The Facebook manager is looked up for each purchase, and may be null. This call does not go
    // through the Facebook sink that Dispatch uses.
    if (FacebookManager* facebook = services.facebook ? services.facebook() : nullptr;
        facebook != nullptr && facebook->Initialized())
        facebook->LogPurchase(product.metadata.localizedPrice, product.metadata.isoCurrencyCode, params);
    if (services.sinks.Singular) {
        // Price and currency are added to a copy, so they do not appear in the transaction events
        // that follow.
        Params purchase = params;
        purchase["value"] = product.metadata.localizedPrice;
        purchase["currency"] = product.metadata.isoCurrencyCode;
        services.sinks.Singular->Record("__iap__", std::move(purchase));
    }
}

// Marked once per save, not once per stage: after doubling at stage 3, doubling at stage 5 sends
// nothing, so the stage and coins reported are those of the first time.
void AnalyticsManager::DoubleCoins(int stageId, int originalCoins) {
    Safely([&] {
        SendUniqueEvent("coins_doubled", {{"stage_id", stageId}, {"coins_gained", originalCoins}}, FS);
    });
}

// Has a name of its own, so one save can report both a first acceptance and a first refusal. The
// last push and the second chance below are paired in the same way.
void AnalyticsManager::DoubleCoinsRefused(int stageId, int originalCoins) {
    Safely([&] {
        SendUniqueEvent("refuse_double_coins", {{"stage_id", stageId}, {"coins_gained", originalCoins}}, FS);
    });
}

void AnalyticsManager::LastPush(int stageId) {
    Safely([&] { SendUniqueEvent("last_push", {{"stage_id", stageId}}, FS); });
}

void AnalyticsManager::LastPushRefused(int stageId) {
    Safely([&] { SendUniqueEvent("refuse_last_push", {{"stage_id", stageId}}, FS); });
}

void AnalyticsManager::SecondChance(int stageId) {
    Safely([&] { SendUniqueEvent("second_chance", {{"stage_id", stageId}}, FS); });
}

void AnalyticsManager::SecondChanceRefused(int stageId) {
    Safely([&] { SendUniqueEvent("refuse_second_chance", {{"stage_id", stageId}}, FS); });
}

void AnalyticsManager::OpenCloudSave() {
    Simple("popup_cloud_save_open", F, false, false);
}

void AnalyticsManager::LoadCloudSave() {
    Simple("popup_cloud_save_load", F, false, false);
}

void AnalyticsManager::KeepLocalSave() {
    Simple("popup_cloud_save_keep", F, false, false);
}

// The offer is a parameter and not part of the name, so only the first offer in a save is
// reported. Opening and closing below work alike, each under its own mark.
void AnalyticsManager::RandomReward(const std::string& offer) {
    Safely([&] { SendUniqueEvent("random_reward", {{"reward_offer", offer}}, FS); });
}

void AnalyticsManager::RandomRewardOpen(const std::string& offer) {
    Safely([&] { SendUniqueEvent("random_reward_open", {{"reward_offer", offer}}, F); });
}

void AnalyticsManager::RandomRewardClose(const std::string& offer) {
    Safely([&] { SendUniqueEvent("random_reward_close", {{"reward_offer", offer}}, F); });
}

// The source becomes part of the name, so a source "quest" sends "transaction_sc_quest". It is not
// marked in the save, so each transaction counts.
void AnalyticsManager::SendSoftCurrencyTransaction(const std::string& source) {
    Simple("transaction_sc_" + source, F, false, true);
}

void AnalyticsManager::SendHardCurrencyTransaction(const std::string& source) {
    Simple("transaction_hc_" + source, F, false, true);
}

void AnalyticsManager::DailyDealBuy(const std::string& reward, DealType cost) {
    Safely([&] {
        // The cost type is sent as the enumerator's number, so renumbering DealType would change
        // the meaning of the reported values.
        SendEvent("daily_deal_buy_" + reward, {{"cost_type", static_cast<std::int32_t>(cost)}}, F);
    });
}

void AnalyticsManager::EnjoyGameConfirm() {
    Simple("liking_game_popup_confirm", F, false, false);
}

void AnalyticsManager::EnjoyGameDeny() {
    Simple("liking_game_popup_deny", F, false, false);
}

void AnalyticsManager::ReviewConfirm() {
    Simple("rate_popup_confirm", F, false, false);
}

void AnalyticsManager::FeedbackConfirm() {
    Simple("feedback_popup_confirm", F, false, false);
}

void AnalyticsManager::LocalNotificationsPopupConfirm() {
    Simple("local_notifications_popup_confirm", F, false, false);
}

void AnalyticsManager::LocalNotificationsPopupDeny() {
    Simple("local_notifications_popup_refuse", F, false, false);
}

// The count is part of the name: 5 sends "ads_watched_5" once per save, while the design event of
// that name goes out on each call.
void AnalyticsManager::AdsWatched(int count) {
    Simple("ads_watched_" + std::to_string(count), FS, true, true);
}

void AnalyticsManager::AdStarted(const std::string&, const std::string& source) {
    Safely([&] {
        // The general event reports only the first ad of the save, with its source and the ad
        // count. The counters are read before the name is marked, so without a session this throws
        // and the name stays free for a later try.
        SendUniqueEvent("ad_started",
                        {{"ad_source", source}, {"total_ads_watched", Counters().TotalAdsWatched()}}, FS);
        // Once for each source, without parameters of its own; the design event after it is sent
        // for each ad.
        SendUniqueEvent("ad_started_" + source, {}, FS);
        DesignEvent("ad_started_" + source);
    });
}

// Works like AdStarted, but under names of its own, so a started and a rewarded ad are marked
// independently.
void AnalyticsManager::AdRewarded(const std::string&, const std::string& source) {
    Safely([&] {
        SendUniqueEvent("ad_rewarded",
                        {{"ad_source", source}, {"total_ads_watched", Counters().TotalAdsWatched()}}, FS);
        SendUniqueEvent("ad_rewarded_" + source, {}, FS);
        DesignEvent("ad_rewarded_" + source);
    });
}

void AnalyticsManager::AdFail(const std::string&, const std::string& description) {
    Safely([&] {
        // Only the first failure in a save gets its description reported; later ones show up just
        // as the design event, which carries none.
        SendUniqueEvent("ad_fail", {{"ad_description", description}}, FS);
        DesignEvent("ad_fail");
    });
}

// Neither this answer nor the opposite one below is marked in the save, so a repeated call reports
// it again.
void AnalyticsManager::AppTrackingTransparencyEnabled() {
    Simple("app_tracking_transparency_enabled", F, false, false);
}

void AnalyticsManager::AppTrackingTransparencyDisabled() {
    Simple("app_tracking_transparency_disabled", F, false, false);
}
