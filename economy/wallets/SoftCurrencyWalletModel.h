/*
 * Joins the shared integer wallet with the coin interface, so one object serves both.
 */
#pragma once

#include "economy/wallets/ISoftCurrencyWalletModel.h"
#include "economy/wallets/IntCurrencyWallet.h"
#include "persistence/records/CurrencyData.h"

/// One map's coin wallet; every spend is reported as "transaction_sc_<source>".
class SoftCurrencyWalletModel final : public IntCurrencyWallet<CurrencyData<int>>,
                                      public ISoftCurrencyWalletModel {
public:
    SoftCurrencyWalletModel(CurrencyData<int>& model, IAnalyticsManager& analyticsManager);

protected:
    // Names this wallet in ToString and in the error logged for a refused negative spend.
    std::string TypeName() const override { return "SoftCurrencyWalletModel"; }
    void SendSpendAnalytics(CurrencySpendSource source) override;
};
