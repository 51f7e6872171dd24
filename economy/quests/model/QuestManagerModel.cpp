/*
 * Runs the quests of one map: up to three unclaimed quests of different categories are tracked,
 * and those whose requirement is met become visible. The constructor only checks the settings and
 * subscribes to their updates, so Initialize has to follow before any quest exists. The visible
 * list is drawn from the tracked one, which is why tracked quests are evaluated first throughout.
 * Completion arrives through the quests' events and is recorded in the saved progress; a claim
 * goes through GrantReward, which rebuilds both lists, pays and then tells the listeners.
 */
#include "economy/quests/model/QuestManagerModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "foundation/core/Exceptions.h"

namespace {
constexpr std::size_t MAX_TRACKED_QUESTS = 3;
}  // namespace

QuestManagerModel::QuestManagerModel(MapId mapId, QuestProgressData& data, IQuestManagerSettings& settings,
                                     IActiveQuestFactory& questFactory, IAnalyticsManager& analytics,
                                     IRewardManagerModel& rewardManager,
                                     const Quorvane::IDateTimeProvider& dateTime)
    : mapId(mapId),
      data(data),
      settings(settings),
      questFactory(questFactory),
      analytics(analytics),
      rewardManager(rewardManager),
      dateTime(dateTime) {
    // Throws when the map has no entry. That happens before the subscription below, which matters
    // because the destructor does not run for an object whose constructor threw.
    const std::size_t count = MapQuests().size();
    owned.reserve(count);
    tracked.reserve(count);
    visible.reserve(count);
    updateToken = settings.OnUpdate().Add([this] {
        EvaluateTrackedQuests();
        EvaluateVisibleQuests();
    });
}

QuestManagerModel::~QuestManagerModel() {
    Dispose();
}

// Reads the settings afresh on each call and returns a copy, so updated settings take effect at
// the next evaluation and pointers into the result last only as long as the caller's copy.
std::vector<QuestMapSettings> QuestManagerModel::MapQuests() const {
    SettingsRef<std::vector<QuestMapCollectionSettings>> maps = settings.Maps();
    if (maps) {
        for (const QuestMapCollectionSettings& map : *maps) {
            if (map.MapId() == mapId)
                return map.MapSettings();
        }
    }
    throw Quorvane::InvalidOperationException(
        fmt::format("The quest settings have no entry for map {0}.", static_cast<int>(mapId)));
}

int QuestManagerModel::TotalQuests() const {
    return static_cast<int>(MapQuests().size());
}

void QuestManagerModel::Initialize() {
    EvaluateTrackedQuests();
    // Saved visible ids take precedence over a new evaluation. The tracked quests must exist by
    // now, because the ids are looked up among them.
    if (!data.VisibleQuestIds.empty())
        RestoreVisibleQuests();
    else
        EvaluateVisibleQuests();
}

void QuestManagerModel::EvaluateTrackedQuests() {
    // Goes backwards so that erasing an entry does not shift the ones still to be visited.
    for (std::size_t i = owned.size(); i-- > 0;) {
        if (!IsQuestClaimed(owned[i].quest->Id()))
            continue;
        StopTrackingQuest(owned[i]);
        // The quest object changes owner before its entry is erased, so raw pointers to it, such
        // as those still in the visible list, stay valid.
        retired.push_back(std::move(owned[i].quest));
        owned.erase(owned.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (owned.size() < MAX_TRACKED_QUESTS) {
        std::vector<TrackedQuest> fresh;
        for (auto& quest : GetNewQuests())
            fresh.push_back(TrackedQuest{std::move(quest)});
        // Each starts before any joins the list: one complete at once reports first.
        for (TrackedQuest& entry : fresh)
            StartTrackingQuest(entry);
        for (TrackedQuest& entry : fresh)
            owned.push_back(std::move(entry));
    }
    // Rebuilt whole from owned, so its order is the order in which the quests were taken on.
    tracked.clear();
    for (const TrackedQuest& entry : owned)
        tracked.push_back(entry.quest.get());
    trackedUpdated.Invoke();
}

std::vector<std::unique_ptr<IActiveQuestModel>> QuestManagerModel::GetNewQuests() {
    std::vector<const QuestMapSettings*> candidates;
    // The candidate and picked pointers point into this local copy, so it has to live until the
    // factory calls at the end are done.
    const std::vector<QuestMapSettings> quests = MapQuests();
    for (const QuestMapSettings& quest : quests) {
        if (IsQuestClaimed(quest.Id()))
            continue;
        const bool categoryTracked = std::any_of(owned.begin(), owned.end(), [&](const TrackedQuest& entry) {
            return entry.quest->CategoryId() == quest.CategoryId();
        });
        if (!categoryTracked)
            candidates.push_back(&quest);
    }
    // One per category, the lowest id of each (the first listed on a tie), categories in the order they
    // first appear.
    std::vector<const QuestMapSettings*> picked;
    // Candidates 7 and 4 of one category and 5 of another give 4, 5: the 4 replaces the 7 in
    // place, so the category keeps its position.
    for (const QuestMapSettings* quest : candidates) {
        auto same = std::find_if(picked.begin(), picked.end(), [&](const QuestMapSettings* other) {
            return other->CategoryId() == quest->CategoryId();
        });
        if (same == picked.end())
            picked.push_back(quest);
        else if (quest->Id() < (*same)->Id())
            *same = quest;
    }
    // With two quests owned, 3 - min(2, 3) leaves room for one, and only the first picked category
    // is kept. The min keeps the unsigned subtraction from wrapping.
    const std::size_t room = MAX_TRACKED_QUESTS - std::min(owned.size(), MAX_TRACKED_QUESTS);
    if (picked.size() > room)
        picked.resize(room);
    std::vector<std::unique_ptr<IActiveQuestModel>> created;
    for (const QuestMapSettings* quest : picked)
        created.push_back(questFactory.Create(*quest));
    return created;
}

// The handlers capture the manager and not the entry, so the entry can be moved into owned
// afterwards without breaking them.
void QuestManagerModel::StartTrackingQuest(TrackedQuest& entry) {
    IActiveQuestModel& quest = *entry.quest;
    entry.completed =
        quest.OnQuestCompleted().Add([this](IActiveQuestModel& q) { RaiseQuestProgressComplete(q); });
    entry.progress =
        quest.OnQuestProgress().Add([this](IActiveQuestModel& q) { questProgress.Invoke(q.Id()); });
    // Comes after both subscriptions, so a quest that completes during this call is still recorded
    // and reported.
    quest.StartTracking();
}

// The handlers come off first, so nothing the quest raises while stopping reaches the manager.
void QuestManagerModel::StopTrackingQuest(TrackedQuest& entry) {
    entry.quest->OnQuestCompleted().Remove(entry.completed);
    entry.quest->OnQuestProgress().Remove(entry.progress);
    entry.quest->StopTracking();
}

void QuestManagerModel::EvaluateVisibleQuests() {
    std::vector<int> ids;
    for (const IActiveQuestModel* quest : tracked) {
        if (quest->IsRequirementComplete())
            ids.push_back(quest->Id());
    }
    std::sort(ids.begin(), ids.end());
    if (ids.size() > MAX_TRACKED_QUESTS)
        ids.resize(MAX_TRACKED_QUESTS);
    // The ids are saved and then read back by RestoreVisibleQuests, so the visible list is filled
    // and its event raised in one place for both paths.
    data.VisibleQuestIds.clear();
    data.VisibleQuestIds.insert(ids.begin(), ids.end());
    RestoreVisibleQuests();
}

void QuestManagerModel::RestoreVisibleQuests() {
    visible.clear();
    for (int id : data.VisibleQuestIds) {
        IActiveQuestModel* quest = FindTracked(id);
        if (quest == nullptr) {
            // The remote quest list changed since the save: the saved list is rebuilt from the quests
            // tracked now.
            EvaluateVisibleQuests();
            // The nested call saves only ids taken from tracked, so its own restore finds each of
            // them and the recursion ends. It also clears the partly filled list and raises the
            // event, so neither is repeated here.
            return;
        }
        visible.push_back(quest);
    }
    visibleUpdated.Invoke();
}

IActiveQuestModel* QuestManagerModel::FindTracked(int id) const {
    for (IActiveQuestModel* quest : tracked) {
        if (quest->Id() == id)
            return quest;
    }
    return nullptr;
}

double QuestManagerModel::SecondsSinceStart(const IActiveQuestModel& quest) const {
    return std::chrono::duration<double>(dateTime.UtcNow() - quest.QuestStartTimeUtc()).count();
}

void QuestManagerModel::CompleteQuest(IActiveQuestModel& quest) {
    // insert tells whether the id was new, so a repeated completion sends no second analytics
    // entry. The count sent below already includes this quest.
    if (!data.CompletedQuestsIds.insert(quest.Id()).second)
        return;
    analytics.QuestCompleted(mapId, std::to_string(quest.Id()), quest.CategoryId(), SecondsSinceStart(quest),
                             static_cast<int>(data.CompletedQuestsIds.size()));
}

// The id is recorded before the events go out, so a handler that calls IsQuestComplete gets true.
// Only the record is guarded against repeats; the events are raised each time.
void QuestManagerModel::RaiseQuestProgressComplete(IActiveQuestModel& quest) {
    CompleteQuest(quest);
    questCompleted.Invoke(quest.Id());
    notificationAvailable.Invoke();
}

void QuestManagerModel::GrantReward(int id, std::optional<Engine::Vector3> rewardPosition) {
    // These checks come before any change, so a refused claim leaves the saved sets and the lists
    // as they were.
    if (IsQuestClaimed(id))
        throw Quorvane::InvalidOperationException(fmt::format("Quest has already been claimed. Id: {0}", id));
    if (!IsQuestComplete(id))
        throw Quorvane::InvalidOperationException(fmt::format("Quest is not complete. Id: {0}", id));
    IActiveQuestModel* quest = FindTracked(id);
    if (quest == nullptr)
        throw Quorvane::InvalidOperationException(fmt::format("Quest is not being tracked. Id: {0}", id));
    if (!quest->IsRewardAvailable())
        throw Quorvane::InvalidOperationException(fmt::format("Quest is not complete. Id: {0}", id));
    // The quest leaves the lists below but stays alive among the retired ones.
    const std::vector<GenericRewardSettings> rewards = quest->Rewards();
    const QuestCategoryId category = quest->CategoryId();
    const double duration = SecondsSinceStart(*quest);
    // Has to precede the evaluation, which retires quests by the claimed set. With the id
    // recorded, the freed slot and category can go to the next unclaimed quest.
    data.ClaimedQuestsIds.insert(id);
    EvaluateTrackedQuests();
    EvaluateVisibleQuests();
    rewardManager.GrantRewards(rewards, rewardPosition);
    analytics.QuestClaimed(mapId, std::to_string(id), category, duration,
                           static_cast<int>(data.ClaimedQuestsIds.size()));
    // Raised once the sets, lists and rewards are updated, so handlers see the state after the
    // claim. The rewards are a local copy, so a handler must not keep the reference.
    questRewarded.Invoke(id, rewards);
    questClaimed.Invoke(rewardPosition);
}

void QuestManagerModel::EvaluateNotification() {
    // One completed but unclaimed quest is enough, so the event goes out at most once per call.
    for (int id : data.CompletedQuestsIds) {
        if (!IsQuestClaimed(id)) {
            notificationAvailable.Invoke();
            return;
        }
    }
}

bool QuestManagerModel::HasRemainingRequirements() const {
    return std::any_of(tracked.begin(), tracked.end(),
                       [](const IActiveQuestModel* quest) { return !quest->IsRequirementComplete(); });
}

bool QuestManagerModel::AnyRewardAvailable() const {
    return std::any_of(tracked.begin(), tracked.end(),
                       [](const IActiveQuestModel* quest) { return quest->IsRewardAvailable(); });
}

bool QuestManagerModel::AnyVisibleRewardAvailable() const {
    return std::any_of(visible.begin(), visible.end(),
                       [](const IActiveQuestModel* quest) { return quest->IsRewardAvailable(); });
}

void QuestManagerModel::Dispose() {
    // Makes a second call do nothing, such as the destructor's after an explicit Dispose, so the
    // disposed event is raised once.
    if (isDisposed)
        return;
    isDisposed = true;
    settings.OnUpdate().Remove(updateToken);
    for (TrackedQuest& entry : owned) {
        entry.quest->OnQuestCompleted().Remove(entry.completed);
        entry.quest->OnQuestProgress().Remove(entry.progress);
        entry.quest->Dispose();
    }
    // Destroys the quests that were still tracked, so pointers to them end here. Retired quests
    // live on until the model itself is destroyed.
    owned.clear();
    tracked.clear();
    visible.clear();
    disposed.Invoke();
}
