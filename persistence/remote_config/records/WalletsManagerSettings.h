#pragma once

#include <optional>

#include "foundation/json/JsonRecord.h"

/// Tuning of the wallets (remote key "walletsManagerSettings").
struct WalletsManagerSettings {
    /// Gems a new player starts with.
    int InitialHC = 0;

    VELMORA_JSON_RECORD_FIELDS(WalletsManagerSettings, VELMORA_JSON_FIELD_NAMED(InitialHC, "initialHC"))
    bool operator==(const WalletsManagerSettings&) const = default;
};

VELMORA_JSON_EXTERN(WalletsManagerSettings);
VELMORA_JSON_EXTERN(std::optional<WalletsManagerSettings>);
