#pragma once

#include <string>

/// The application's front for crash-report metadata: each pair goes to the engine's crash-report
/// service and to the cloud crash reporter.
class ICrashlyticsManager {
public:
    virtual ~ICrashlyticsManager() = default;
    /// Sets one metadata pair of the crash reports, replacing an earlier value of the key.
    virtual void SetMetadata(const std::string& key, const std::string& value) = 0;
    /// Sets the user the crash reports are filed under (the metadata "firebase_id").
    virtual void SetUserId(const std::string& id) = 0;
};
