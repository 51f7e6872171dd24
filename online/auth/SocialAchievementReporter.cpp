/*
 * Sends achievement progress to the platform while its sign-in is connected and otherwise keeps it
 * in a list guarded by the mutex. The subscription made in the constructor empties that list on
 * the next change to Connected, and the destructor ends it because the listener holds this.
 */
#include "online/auth/SocialAchievementReporter.h"

SocialAchievementReporter::SocialAchievementReporter(ISocialAuthProvider& auth,
                                                     Platform::Auth::PlayGamesSim& sdk)
    : platformAuth(auth), platform(sdk) {
    stateToken = platformAuth.OnStateChange().Add([this](AuthState state) { OnStateChange(state); });
}

SocialAchievementReporter::~SocialAchievementReporter() {
    platformAuth.OnStateChange().Remove(stateToken);
}

void SocialAchievementReporter::ReportAchievementComplete(const std::string& id,
                                                          std::function<void(bool)> callback) {
    ReportAchievementProgress(id, 100, std::move(callback));
}

void SocialAchievementReporter::ReportAchievementProgress(const std::string& id, double progress,
                                                          std::function<void(bool)> callback) {
    if (platformAuth.State() == AuthState::Connected) {
        platform.ReportProgress(id, progress, std::move(callback));
        return;
    }
    std::lock_guard lock(mutex);
    pending.emplace_back(id, progress);
}

void SocialAchievementReporter::OnStateChange(AuthState state) {
    if (state != AuthState::Connected)
        return;
    std::vector<std::pair<std::string, double>> due;
    {
        std::lock_guard lock(mutex);
        // The swap empties the list under the lock and leaves the reporting for afterwards, so the
        // platform is not called with the mutex held.
        due.swap(pending);
    }
    for (const auto& [id, progress] : due)
        platform.ReportProgress(id, progress, {});
}
