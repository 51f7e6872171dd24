#pragma once

#include <string>

#include "economy/wallets/IWalletsProvider.h"
#include "foundation/data/StaticLocalizedText.h"
#include "persistence/remote_config/records/SettingsEnums.h"

class CurrencyUIInfo;

/// An amount of one currency (and, for coins, of one map) that earns, spends and tests itself on the
/// wallet it belongs to. A currency type other than coins or gems spends nothing and earns nothing.
struct AbsoluteCurrency {
    int Value = 0;
    ::CurrencyType Type = ::CurrencyType::Soft;
    ::MapId MapId = ::MapId::Restaurant1;

    AbsoluteCurrency(IWalletsProvider& wallets, int value, CurrencyType type, ::MapId mapId)
        : Value(value), Type(type), MapId(mapId), wallets(&wallets) {}

    /// The text the localized display of an amount is formatted with: "{0}" the amount, "{1}" the
    /// currency's name. Its term is empty, so without a translation the display is empty too.
    static const Quorvane::StaticLocalizedText& genericCurrency();

    int IntValue() const { return Value; }
    /// The row of the currency visual table for this currency (and map, for coins).
    const CurrencyUIInfo& UIInfo() const;
    std::string LocalizedName() const { return GetLocalizedName(Type); }
    /// The currency's localized name; empty for a type that is neither coins nor gems.
    static std::string GetLocalizedName(CurrencyType type);
    /// The inline icon of the currency's row in the visual table.
    const std::string& Icon() const;
    /// The inline-icon tag, with one trailing space.
    std::string Emoji() const;
    const std::string& EmojiName() const;
    /// The amount with its thousands separated by spaces, without a currency sign ("12 000").
    std::string ToFormattedString() const;
    /// The icon tag directly followed by the spaced amount; empty for a type that is neither coins nor gems.
    std::string ToEmojiString() const;
    /// genericCurrency formatted with the spaced amount and the localized name.
    std::string ToString() const;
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
