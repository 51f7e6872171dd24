/*
 * Binds the shared whole-number wallet to coins and reports where they were spent.
 */
#include "economy/wallets/SoftCurrencyWalletModel.h"

SoftCurrencyWalletModel::SoftCurrencyWalletModel(CurrencyData<int>& model,
                                                 IAnalyticsManager& analyticsManager)
    : IntCurrencyWallet(model, CurrencyType::Soft, analyticsManager) {}

// Reached from SpendCore only after the balance and events are done.
void SoftCurrencyWalletModel::SendSpendAnalytics(CurrencySpendSource source) {
    analyticsManager.SendSoftCurrencyTransaction(SpendSourceName(source));
}
