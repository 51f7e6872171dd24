#pragma once

#include <functional>
#include <string>

/// Reports platform achievements.
class IAchievementReporter {
public:
    virtual ~IAchievementReporter() = default;
    /// Reports the platform achievement as fully done while the platform sign-in is connected; otherwise
    /// nothing is reported. `callback` (may be empty) hears whether it was.
    virtual void ReportAchievementComplete(const std::string& id, std::function<void(bool)> callback) = 0;
};
