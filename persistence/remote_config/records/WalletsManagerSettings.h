/*
 * Holds one configurable number, set by the constructor or read from JSON, and compared by value
 * so two copies of the configuration can be told equal or different.
 */
#pragma once

#include <optional>

#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/interfaces/IRemoteConfigurable.h"

/// Tuning of the wallets (remote key "walletsManagerSettings").
class WalletsManagerSettings : public IRemoteConfigurable<WalletsManagerSettings> {
public:
    WalletsManagerSettings() = default;
    explicit WalletsManagerSettings(int initialHC) : initialHC(initialHC) {}

    /// Gems a new player starts with.
    int InitialHC() const { return initialHC; }

    VELMORA_JSON_RECORD_FIELDS(WalletsManagerSettings, VELMORA_JSON_FIELD_NAMED(initialHC, "initialHC"))
    bool operator==(const WalletsManagerSettings& other) const { return initialHC == other.initialHC; }

private:
    // Stays zero in a default-built record, so new players get no gems until a value is supplied.
    int initialHC = 0;
};

VELMORA_JSON_EXTERN(WalletsManagerSettings);
VELMORA_JSON_EXTERN(std::optional<WalletsManagerSettings>);
