#include "online/auth/AchievementManager.h"

AchievementManager::AchievementManager(GameSessionData& gameSessionData, ISocialAuthProvider& authProvider,
                                       IAchievementSettings& settings,
                                       IActiveAchievementFactory& achievementFactory,
                                       IAchievementReporter& reporter)
    : authProvider(authProvider),
      model(std::make_unique<AchievementManagerModel>(*gameSessionData.AchievementData, settings,
                                                      achievementFactory, reporter)) {}

AchievementManager::~AchievementManager() {
    Dispose();
}

void AchievementManager::Initialize() {
    if (authProvider.Authenticated()) {
        Evaluate();
        return;
    }
    if (!listening) {
        token = authProvider.OnStateChange().Add([this](AuthState state) { HandleAuthStateChange(state); });
        listening = true;
    }
}

void AchievementManager::HandleAuthStateChange(AuthState state) {
    // Only the first connection evaluates; a listener removed inside a raise may still hear it once.
    if (state != AuthState::Connected || !listening)
        return;
    authProvider.OnStateChange().Remove(token);
    listening = false;
    Evaluate();
}

void AchievementManager::Evaluate() {
    model->EvaluateAllAchievements();
    model->EvaluateTrackedAchievements();
}

void AchievementManager::Dispose() {
    if (disposed)
        return;
    disposed = true;
    if (listening) {
        authProvider.OnStateChange().Remove(token);
        listening = false;
    }
    model->Dispose();
}
