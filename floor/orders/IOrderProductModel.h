#pragma once

#include "floor/orders/IUpgradableEntity.h"
#include "foundation/core/IDisposable.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"

/// One dish type or counter product of a map, with its upgrade level.
class IOrderProductModel : public IUpgradableEntity, public IDisposable {
public:
    /// The product's key inside its map.
    virtual OrderProductId Id() const = 0;
    /// The product's look.
    virtual OrderProductVisualId VisualId() const = 0;
    /// Coins one served item earns at the current level.
    virtual int Reward() const = 0;
    /// Seconds of cooking work.
    virtual float PrepareDuration() const = 0;
    /// Seconds of cooking work, from the start of cooking, after which a dish burns.
    virtual float BurnDuration() const = 0;
    /// Takes the saved level, then shows the product in the upgrade menu.
    virtual void Initialize() = 0;
};
