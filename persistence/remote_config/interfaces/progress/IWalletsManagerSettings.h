#pragma once

#include "persistence/remote_config/records/WalletsManagerSettings.h"

/// Tuning of the wallets.
class IWalletsManagerSettings {
public:
    virtual ~IWalletsManagerSettings() = default;
    /// Gems a new player starts with.
    virtual int InitialHC() const = 0;
};
