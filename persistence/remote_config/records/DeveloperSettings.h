#pragma once

#include <optional>
#include <string>
#include <vector>
#include "foundation/json/JsonRecord.h"

/// Cloud user ids for which the settings screen shows its debug-options button (remote key
/// "developerSettings"; its default, built in code, has no ids).
struct DeveloperSettings {
    std::vector<std::string> DeveloperIds;

    VELMORA_JSON_RECORD_FIELDS(DeveloperSettings, VELMORA_JSON_FIELD_NAMED(DeveloperIds, "developerIds"))
    bool operator==(const DeveloperSettings&) const = default;
};

VELMORA_JSON_EXTERN(DeveloperSettings);
VELMORA_JSON_EXTERN(std::optional<DeveloperSettings>);
