#pragma once

/// The gem wallet.
class IHardCurrencyWalletModel {
public:
    virtual ~IHardCurrencyWalletModel() = default;
};
