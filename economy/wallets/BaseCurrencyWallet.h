#pragma once

#include <string>

#include "economy/wallets/ICurrencyWallet.h"
#include "economy/wallets/ICurrencyWalletEvents.h"

/// The common form of a wallet: the plain and silent earns and spends are one core operation each,
/// told which event to raise.
template <class T>
class BaseCurrencyWallet : public virtual ICurrencyWallet<T>, public virtual ICurrencyWalletEvents<T> {
public:
    explicit BaseCurrencyWallet(::CurrencyType currencyType) : currencyType(currencyType) {}

    ::CurrencyType CurrencyType() const override { return currencyType; }
    void Earn(T value, CurrencyEarnSource source, SourcePosition sourcePosition = std::nullopt) override {
        EarnCore(value, source, sourcePosition, false);
    }
    void EarnSilent(T value, CurrencyEarnSource source,
                    SourcePosition sourcePosition = std::nullopt) override {
        EarnCore(value, source, sourcePosition, true);
    }
    bool Spend(T value, CurrencySpendSource source, SourcePosition sourcePosition = std::nullopt) override {
        return SpendCore(value, source, sourcePosition, false);
    }
    bool SpendSilent(T value, CurrencySpendSource source,
                     SourcePosition sourcePosition = std::nullopt) override {
        return SpendCore(value, source, sourcePosition, true);
    }

    /// A spend the balance did not cover: the amount that was missing.
    virtual Engine::Event<T>& OnSpendFail() = 0;
    /// "<type> Current=<balance>".
    virtual std::string ToString() const = 0;

protected:
    virtual void EarnCore(T value, CurrencyEarnSource source, SourcePosition sourcePosition, bool silent) = 0;
    virtual bool SpendCore(T value, CurrencySpendSource source, SourcePosition sourcePosition,
                           bool silent) = 0;
    /// Reports a successful spend; the concrete wallets send it to analytics.
    virtual void SendSpendAnalytics(CurrencySpendSource) {}

private:
    ::CurrencyType currencyType;
};
