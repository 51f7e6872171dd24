/*
 * Binds the shared whole-number wallet to gems and reports where they were spent.
 */
#include "economy/wallets/HardCurrencyWalletModel.h"

HardCurrencyWalletModel::HardCurrencyWalletModel(CurrencyData<int>& model,
                                                 IAnalyticsManager& analyticsManager)
    : IntCurrencyWallet(model, CurrencyType::Hard, analyticsManager) {}

// SpendCore calls this last; zero and refused spends never reach it.
void HardCurrencyWalletModel::SendSpendAnalytics(CurrencySpendSource source) {
    analyticsManager.SendHardCurrencyTransaction(SpendSourceName(source));
}
