#pragma once

#include "foundation/json/Json.h"

/// Tuning of the wallets (remote key "walletsManagerSettings").
struct WalletsManagerSettings {
    /// Gems a new player starts with.
    int InitialHC = 0;

    VELMORA_JSON_RECORD_FIELDS(WalletsManagerSettings, VELMORA_JSON_FIELD_NAMED(InitialHC, "initialHC"))
    bool operator==(const WalletsManagerSettings&) const = default;
};
