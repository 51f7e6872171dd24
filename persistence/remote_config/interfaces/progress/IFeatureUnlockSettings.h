#pragma once

#include "persistence/remote_config/records/FeatureUnlockSettings.h"

/// The stage from which the shop is open.
class IFeatureUnlockSettings {
public:
    virtual ~IFeatureUnlockSettings() = default;
    /// The shop counts as unlocked when the highest stage is at least this index.
    virtual int ShopUnlock() const = 0;
};
