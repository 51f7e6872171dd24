#pragma once

#include <optional>
#include <string>
#include <vector>
#include "foundation/json/JsonRecord.h"

/// Cloud user ids for which the settings screen shows its debug-options button (remote key
/// "developerSettings"; its default, built in code, has no ids).
class DeveloperSettings {
public:
    DeveloperSettings() = default;
    explicit DeveloperSettings(std::vector<std::string> developerIds)
        : developerIds(std::move(developerIds)) {}

    const std::vector<std::string>& DeveloperIds() const { return developerIds; }

    VELMORA_JSON_RECORD_FIELDS(DeveloperSettings, VELMORA_JSON_FIELD_NAMED(developerIds, "developerIds"))
    bool operator==(const DeveloperSettings& other) const { return developerIds == other.developerIds; }

private:
    std::vector<std::string> developerIds;
};

VELMORA_JSON_EXTERN(DeveloperSettings);
VELMORA_JSON_EXTERN(std::optional<DeveloperSettings>);
