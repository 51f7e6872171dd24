/*
 * Owns one active model per tracked achievement and carries its completion to the platform
 * reporter and the saved ids. A tracker's signal reaches its active model, whose event calls
 * CompleteAchievement here. The constructor only subscribes to settings updates; tracking begins
 * with Initialize, and each later update rebuilds the list from the settings and the saved ids.
 */
#include "economy/achievements/AchievementManagerModel.h"

AchievementManagerModel::AchievementManagerModel(AchievementProgressData& data,
                                                 IAchievementSettings& settings,
                                                 IActiveAchievementFactory& achievementFactory,
                                                 IAchievementReporter& reporter)
    : data(data), settings(settings), achievementFactory(achievementFactory), reporter(reporter) {
    tracked.reserve(Configured().size());
    updateToken = settings.OnUpdate().Add([this] { EvaluateTrackedAchievements(); });
}

AchievementManagerModel::~AchievementManagerModel() {
    Dispose();
}

// Gives a copy, or an empty list when the settings hold none, so callers need no null check.
std::vector<AchievementData> AchievementManagerModel::Configured() const {
    SettingsRef<std::vector<AchievementData>> list = settings.Achievements();
    return list ? *list : std::vector<AchievementData>{};
}

// The pointers stay owned by this class and are valid only until the list is next rebuilt or
// disposed. Entries completed since the last rebuild are still included.
std::vector<IActiveAchievementModel*> AchievementManagerModel::TrackedAchievements() const {
    std::vector<IActiveAchievementModel*> models;
    for (const Tracked& entry : tracked)
        models.push_back(entry.model.get());
    return models;
}

void AchievementManagerModel::Initialize() {
    EvaluateAllAchievements();
    EvaluateTrackedAchievements();
}

void AchievementManagerModel::Start(Tracked& entry) {
    entry.token = entry.model->OnAchievementCompleted().Add(
        [this](IActiveAchievementModel& achievement) { CompleteAchievement(achievement); });
    // Set before StartTracking, because a tracker may report completion at once from inside that
    // call. Stop then runs within Start and must find the entry listening in order to remove its
    // handler.
    entry.listening = true;
    entry.model->StartTracking();
}

void AchievementManagerModel::Stop(Tracked& entry) {
    if (entry.listening) {
        entry.model->OnAchievementCompleted().Remove(entry.token);
        entry.listening = false;
    }
    entry.model->StopTracking();
}

void AchievementManagerModel::EvaluateAllAchievements() {
    // Built apart from the tracked list, so a factory that throws leaves the current tracking
    // untouched.
    std::vector<Tracked> created;
    for (const AchievementData& achievement : Configured())
        created.push_back(Tracked{achievementFactory.Create(achievement)});
    const std::size_t first = tracked.size();
    for (Tracked& entry : created)
        tracked.push_back(std::move(entry));
    for (std::size_t i = 0; i < tracked.size(); ++i) {
        // The ones tracked before this evaluation are listened to again, as the first time.
        if (i < first)
            Stop(tracked[i]);
        Start(tracked[i]);
    }
}

void AchievementManagerModel::EvaluateTrackedAchievements() {
    for (Tracked& entry : tracked)
        Stop(entry);
    tracked.clear();
    for (const AchievementData& achievement : Configured()) {
        if (!IsAchievementComplete(achievement.Id()))
            tracked.push_back(Tracked{achievementFactory.Create(achievement)});
    }
    // Started only once the list is full: a completion raised during Start searches this list, and
    // adding entries while one is being started could move it in memory.
    for (Tracked& entry : tracked)
        Start(entry);
}

void AchievementManagerModel::CompleteAchievement(IActiveAchievementModel& achievement) {
    reporter.ReportAchievementComplete(achievement.PlatformAchievementId(), nullptr);
    // The id may already be saved, since EvaluateAllAchievements tracks completed achievements
    // too.
    data.CompletedAchievementIds.insert(achievement.Id());
    StopAchievementTracking(achievement);
}

void AchievementManagerModel::StopAchievementTracking(IActiveAchievementModel& achievement) {
    for (Tracked& entry : tracked) {
        if (entry.model.get() == &achievement) {
            // The entry is stopped but stays in the list, as this can run inside the loops that
            // start the entries; erasing it would invalidate them.
            Stop(entry);
            return;
        }
    }
    // Reached for a model this class does not hold, which is stopped all the same.
    achievement.StopTracking();
}

void AchievementManagerModel::Dispose() {
    // The destructor calls this again after an explicit Dispose.
    if (disposed)
        return;
    disposed = true;
    // The handler captures this, so it has to go before the manager does.
    settings.OnUpdate().Remove(updateToken);
    for (Tracked& entry : tracked) {
        if (entry.listening)
            entry.model->OnAchievementCompleted().Remove(entry.token);
        entry.model->Dispose();
    }
    tracked.clear();
}
