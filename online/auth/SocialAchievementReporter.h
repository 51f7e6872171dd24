#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "economy/achievements/IAchievementReporter.h"
#include "online/auth/ISocialAuthProvider.h"
#include "platform/auth/PlayGamesSim.h"

/// Reports completed achievements as 100 % done to the platform's achievements while the platform sign-in
/// is connected. One completed while signed out is kept and reported when the sign-in next connects.
class SocialAchievementReporter final : public IAchievementReporter {
public:
    SocialAchievementReporter(ISocialAuthProvider& platformAuth, Platform::Auth::PlayGamesSim& platform);
    ~SocialAchievementReporter() override;
    SocialAchievementReporter(const SocialAchievementReporter&) = delete;
    SocialAchievementReporter& operator=(const SocialAchievementReporter&) = delete;

    void ReportAchievementComplete(const std::string& id, std::function<void(bool)> callback) override;
    /// Progress is a percentage; 100 is done.
    void ReportAchievementProgress(const std::string& id, double progress,
                                   std::function<void(bool)> callback);

private:
    void OnStateChange(AuthState state);

    ISocialAuthProvider& platformAuth;
    Platform::Auth::PlayGamesSim& platform;
    std::mutex mutex;
    std::vector<std::pair<std::string, double>> pending;
    Engine::EventToken stateToken = 0;
};
