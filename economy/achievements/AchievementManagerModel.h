#pragma once

#include <memory>
#include <vector>

#include "economy/achievements/IAchievementReporter.h"
#include "economy/achievements/IActiveAchievementFactory.h"
#include "foundation/core/IDisposable.h"
#include "persistence/records/AchievementProgressData.h"
#include "persistence/remote_config/interfaces/progress/IAchievementSettings.h"

/// Tracks the configured achievements not yet completed, reports each one that completes and saves its id
/// so it is never tracked again.
class AchievementManagerModel final : public IDisposable {
public:
    AchievementManagerModel(AchievementProgressData& data, IAchievementSettings& settings,
                            IActiveAchievementFactory& achievementFactory, IAchievementReporter& reporter);
    AchievementManagerModel(const AchievementManagerModel&) = delete;
    AchievementManagerModel& operator=(const AchievementManagerModel&) = delete;
    ~AchievementManagerModel() override;

    /// Every achievement, then the ones not completed.
    void Initialize();
    /// Tracks every configured achievement, completed ones too, in addition to those tracked.
    void EvaluateAllAchievements();
    /// Tracks afresh the configured achievements not yet completed.
    void EvaluateTrackedAchievements();
    bool IsAchievementComplete(int id) const { return data.CompletedAchievementIds.contains(id); }
    void CompleteAchievement(IActiveAchievementModel& achievement);
    void StopAchievementTracking(IActiveAchievementModel& achievement);
    void Dispose() override;

    std::vector<IActiveAchievementModel*> TrackedAchievements() const;

private:
    struct Tracked {
        std::unique_ptr<IActiveAchievementModel> model;
        Engine::EventToken token = 0;
        bool listening = false;
    };
    void Start(Tracked& entry);
    void Stop(Tracked& entry);
    std::vector<AchievementData> Configured() const;

    AchievementProgressData& data;
    IAchievementSettings& settings;
    IActiveAchievementFactory& achievementFactory;
    IAchievementReporter& reporter;
    std::vector<Tracked> tracked;
    Engine::EventToken updateToken = 0;
    bool disposed = false;
};
