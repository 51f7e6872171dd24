#pragma once

#include <optional>
#include <string>
#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/interfaces/IRemoteConfigurable.h"

namespace Quorvane::RemoteConfig {

/// The A/B test group that the remote-config service assigns to the player under one metadata key.
class RemoteConfigMetadata : public IRemoteConfigurable<RemoteConfigMetadata> {
public:
    RemoteConfigMetadata() = default;
    explicit RemoteConfigMetadata(std::optional<std::string> testGroup) : testGroup(std::move(testGroup)) {}

    /// The group's name; absent when the service assigned none.
    const std::optional<std::string>& TestGroup() const { return testGroup; }

    VELMORA_JSON_RECORD_FIELDS(RemoteConfigMetadata, VELMORA_JSON_FIELD_NAMED(testGroup, "testGroup"))
    bool operator==(const RemoteConfigMetadata& other) const { return testGroup == other.testGroup; }

private:
    std::optional<std::string> testGroup;
};

}  // namespace Quorvane::RemoteConfig

VELMORA_JSON_EXTERN(Quorvane::RemoteConfig::RemoteConfigMetadata);
VELMORA_JSON_EXTERN(std::optional<Quorvane::RemoteConfig::RemoteConfigMetadata>);
