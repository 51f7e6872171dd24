#pragma once

// Stand-in for the crash reporter's front: it keeps the metadata pairs in memory and records that it
// was made in the start-up journal.

#include <map>
#include <string>

#include "online/ICrashlyticsManager.h"

class CrashlyticsManager final : public ICrashlyticsManager {
public:
    /// Sets the engine's crash-report log buffer to 15 entries.
    CrashlyticsManager();
    void SetMetadata(const std::string& key, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    /// Every pair set so far.
    const std::map<std::string, std::string>& Metadata() const { return metadata; }

private:
    std::map<std::string, std::string> metadata;
};
