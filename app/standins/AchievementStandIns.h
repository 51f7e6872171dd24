#pragma once

// Stand-in for the platform's achievement service until the sign-in is real: it keeps what would have been
// reported, and only while the sign-in says it is connected.

#include <functional>
#include <string>
#include <vector>

#include "app/journal/StartupJournal.h"
#include "online/IAchievementReporter.h"
#include "online/ISocialAuthProvider.h"

namespace StandIns {

class SocialAchievementReporter final : public IAchievementReporter {
public:
    explicit SocialAchievementReporter(ISocialAuthProvider& signIn) : signIn(signIn) {}
    void ReportAchievementComplete(const std::string& id, std::function<void(bool)> callback) override {
        const bool connected = signIn.Authenticated();
        if (connected) {
            reported.push_back(id);
            StartupJournal::Record("ReportAchievementComplete " + id);
        }
        if (callback)
            callback(connected);
    }

    /// The achievements reported, in order.
    std::vector<std::string> reported;

private:
    ISocialAuthProvider& signIn;
};

}  // namespace StandIns
