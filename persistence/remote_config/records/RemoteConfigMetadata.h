#pragma once

#include <optional>
#include <string>
#include "foundation/json/JsonRecord.h"

namespace Quorvane::RemoteConfig {

/// The A/B test group that the remote-config service assigns to the player under one metadata key.
struct RemoteConfigMetadata {
    /// The group's name; absent when the service assigned none.
    std::optional<std::string> TestGroup;

    VELMORA_JSON_RECORD_FIELDS(RemoteConfigMetadata, VELMORA_JSON_FIELD_NAMED(TestGroup, "testGroup"))
    bool operator==(const RemoteConfigMetadata&) const = default;
};

}  // namespace Quorvane::RemoteConfig

VELMORA_JSON_EXTERN(Quorvane::RemoteConfig::RemoteConfigMetadata);
VELMORA_JSON_EXTERN(std::optional<Quorvane::RemoteConfig::RemoteConfigMetadata>);
