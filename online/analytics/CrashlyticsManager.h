#pragma once

#include <functional>
#include <map>
#include <string>

#include "online/analytics/ICrashlyticsManager.h"
#include "platform/crash/EngineCrashReporter.h"

class FirebaseCrashlytics;

/// The application's front for crash-report metadata: each pair goes to the engine's crash-report
/// service and to the hub's crash reporter (which holds it until the hub is available).
class CrashlyticsManager final : public ICrashlyticsManager {
public:
    /// `hubCrashlytics` gives the hub's crash reporter, none before the hub exists. Sets the engine's
    /// crash-report log buffer to 15 entries.
    explicit CrashlyticsManager(std::function<FirebaseCrashlytics*()> hubCrashlytics);
    void SetMetadata(const std::string& key, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    /// The engine's crash-report metadata as last set.
    std::map<std::string, std::string> Metadata() const { return engine.UserMetadata(); }

    static constexpr std::size_t LogBufferSize = 15;

private:
    std::function<FirebaseCrashlytics*()> hubCrashlytics;
    Platform::Crash::EngineCrashReporter engine;
};
