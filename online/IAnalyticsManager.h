#pragma once

#include <string>

/// The analytics facade of the process.
class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;
    /// Sends the event "Login".
    virtual void Login() = 0;
    /// Sends the play-time counters.
    virtual void PlayTime() = 0;
    /// Sends "screen_<current>" with the parameter "source" set to the previous screen (empty: none).
    virtual void OpenScreen(const std::string& current, const std::string& source) = 0;
    /// Sends "rush_mode" with "stage_id", the zero-based index of the stage in which a rush started.
    virtual void RushMode(int stageId) = 0;
};
