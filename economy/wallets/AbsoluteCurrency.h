#pragma once

#include <string>

#include "economy/wallets/IWalletsProvider.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// An amount of one currency (and, for coins, of one map) that earns, spends and tests itself on the
/// wallet it belongs to. A currency type other than coins or gems spends nothing and earns nothing.
struct AbsoluteCurrency {
    int Value = 0;
    ::CurrencyType Type = ::CurrencyType::Soft;
    ::MapId MapId = ::MapId::Restaurant1;

    AbsoluteCurrency(IWalletsProvider& wallets, int value, CurrencyType type, ::MapId mapId)
        : Value(value), Type(type), MapId(mapId), wallets(&wallets) {}

    int IntValue() const { return Value; }
    /// The amount with its thousands separated by spaces, without a currency sign ("12 000").
    std::string ToFormattedString() const;
    /// Whether the wallet covers the amount.
    bool CanSpend() const;
    /// Spends the amount from the wallet; the wallet's answer.
    bool Spend(CurrencySpendSource source, SourcePosition sourcePosition = std::nullopt) const;
    void Earn(CurrencyEarnSource source, SourcePosition sourcePosition = std::nullopt) const;
    void EarnSilent(CurrencyEarnSource source, SourcePosition sourcePosition = std::nullopt) const;

    /// Equal amount, currency and map; the wallets they act on are not compared.
    bool operator==(const AbsoluteCurrency& other) const {
        return Value == other.Value && Type == other.Type && MapId == other.MapId;
    }

private:
    /// The wallet of the currency (a coin wallet made if the map has none yet), or null for another type.
    ICurrencyWallet<int>* Wallet() const;

    IWalletsProvider* wallets;
};
