#pragma once

#include "economy/wallets/ICurrencyWallet.h"
#include "economy/wallets/ICurrencyWalletEvents.h"

/// One map's coin wallet, in whole coins.
class ISoftCurrencyWalletModel : public virtual ICurrencyWallet<int>,
                                 public virtual ICurrencyWalletEvents<int> {};
