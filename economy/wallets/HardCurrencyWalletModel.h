/*
 * Joins the shared integer wallet with the gem interface in one object.
 */
#pragma once

#include "economy/wallets/IHardCurrencyWalletModel.h"
#include "economy/wallets/IntCurrencyWallet.h"
#include "persistence/records/CurrencyData.h"

/// The gem wallet; every spend is reported as "transaction_hc_<source>".
class HardCurrencyWalletModel final : public IntCurrencyWallet<CurrencyData<int>>,
                                      public IHardCurrencyWalletModel {
public:
    HardCurrencyWalletModel(CurrencyData<int>& model, IAnalyticsManager& analyticsManager);

    // Overrides the event of both bases at once, so interface listeners hear SpendCore's
    // shortfall: spending 50 with 30 held raises 20.
    Engine::Event<int>& OnSpendFail() override { return IntCurrencyWallet::OnSpendFail(); }

protected:
    std::string TypeName() const override { return "HardCurrencyWalletModel"; }
    void SendSpendAnalytics(CurrencySpendSource source) override;
};
