#pragma once

/// Pays out rewards into the wallets and the energy.
class IRewardManagerModel {
public:
    virtual ~IRewardManagerModel() = default;
};
