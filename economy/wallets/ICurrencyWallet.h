#pragma once

#include <optional>

#include "economy/wallets/CurrencyEarnSource.h"
#include "economy/wallets/CurrencySpendSource.h"
#include "engine/math/Vector.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// Where in the scene currency came from, for the reward icons that fly from it; none when unknown.
using SourcePosition = std::optional<Engine::Vector3>;

/// A wallet of one currency: the balance and the running total earned, changed only by earning and
/// spending with a source.
template <class T>
class ICurrencyWallet {
public:
    virtual ~ICurrencyWallet() = default;
    /// Everything ever earned into the wallet.
    virtual T TotalEarned() const = 0;
    /// The balance.
    virtual T Current() const = 0;
    virtual ::CurrencyType CurrencyType() const = 0;
    /// Adds to the balance and the total; raises the change and then the earn event.
    virtual void Earn(T value, CurrencyEarnSource source, SourcePosition sourcePosition = std::nullopt) = 0;
    /// As Earn, raising the silent earn event instead of the earn event.
    virtual void EarnSilent(T value, CurrencyEarnSource source,
                            SourcePosition sourcePosition = std::nullopt) = 0;
    /// Takes from the balance when it covers the amount; false (and nothing changed) otherwise.
    virtual bool Spend(T value, CurrencySpendSource source, SourcePosition sourcePosition = std::nullopt) = 0;
    /// As Spend, raising the silent spend event instead of the spend event.
    virtual bool SpendSilent(T value, CurrencySpendSource source,
                             SourcePosition sourcePosition = std::nullopt) = 0;
    /// Whether the balance covers the amount.
    virtual bool CanSpend(T number) const = 0;
    /// Balance and total back to zero, then the change event.
    virtual void ResetWallet() = 0;
};
