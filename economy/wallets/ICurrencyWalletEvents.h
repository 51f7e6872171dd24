#pragma once

#include "economy/wallets/CurrencyEarnSource.h"
#include "economy/wallets/ICurrencyWallet.h"
#include "engine/core/Event.h"

/// What an earn event carries: the amount earned, why, and where it came from.
template <class T>
struct CurrencyEarnedDelta {
    T delta{};
    CurrencyEarnSource source = CurrencyEarnSource::Unknown;
    SourcePosition sourcePosition;
};

/// The events of a wallet, raised synchronously: the change event first, then the earn or spend event.
template <class T>
class ICurrencyWalletEvents {
public:
    virtual ~ICurrencyWalletEvents() = default;
    /// The balance after each change.
    virtual Engine::Event<T>& OnChange() = 0;
    /// A visible earn; feedback such as flying icons listens here only.
    virtual Engine::Event<CurrencyEarnedDelta<T>>& OnEarn() = 0;
    /// A spend: the amount and where it was spent.
    virtual Engine::Event<T, SourcePosition>& OnSpend() = 0;
    /// A silent earn.
    virtual Engine::Event<CurrencyEarnedDelta<T>>& OnEarnSilent() = 0;
    /// A silent spend.
    virtual Engine::Event<T, SourcePosition>& OnSpendSilent() = 0;
};
