#pragma once

#include <memory>

#include "economy/achievements/AchievementManagerModel.h"
#include "online/auth/ISocialAuthProvider.h"
#include "persistence/records/GameSessionData.h"

/// Evaluates the achievements once the player is signed in to the platform account, once per manager.
class AchievementManager final : public IDisposable {
public:
    /// The model reads the session's saved progress and reports through `reporter`.
    AchievementManager(GameSessionData& gameSessionData, ISocialAuthProvider& authProvider,
                       IAchievementSettings& settings, IActiveAchievementFactory& achievementFactory,
                       IAchievementReporter& reporter);
    ~AchievementManager() override;

    AchievementManagerModel& Model() { return *model; }
    void Initialize();
    void Dispose() override;

private:
    void HandleAuthStateChange(AuthState state);
    void Evaluate();

    ISocialAuthProvider& authProvider;
    std::unique_ptr<AchievementManagerModel> model;
    Engine::EventToken token = 0;
    bool listening = false;
    bool disposed = false;
};
