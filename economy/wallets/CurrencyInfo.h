#pragma once

#include <string>
#include <unordered_map>

#include "economy/wallets/AbsoluteCurrency.h"
#include "foundation/data/StaticLocalizedText.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// An amount of a currency as shown to the player, with the texts and icons every price, counter and
/// reward label is made of.
class CurrencyUIInfo;

struct CurrencyInfo {
    /// What follows a currency's icon name to name its timer icon.
    static constexpr const char* TIMER_EMOJI_SUFFIX = "Timer";

    int Value = 0;
    CurrencyType Type = CurrencyType::Soft;
    /// The map whose coins are meant; ignored for gems.
    MapId SourceWalletId = MapId::Restaurant1;

    CurrencyInfo() = default;
    CurrencyInfo(int value, CurrencyType type, MapId sourceWalletId)
        : Value(value), Type(type), SourceWalletId(sourceWalletId) {}
    static CurrencyInfo FromAbsoluteCurrency(const AbsoluteCurrency& currency) {
        return CurrencyInfo(currency.Value, currency.Type, currency.MapId);
    }

    /// The localized names of the two currencies; they follow language changes.
    static const Quorvane::StaticLocalizedText& SoftCurrency();
    static const Quorvane::StaticLocalizedText& HardCurrency();
    /// "Hard" and "Soft".
    static const std::string& HardCurrencyToString();
    static const std::string& SoftCurrencyToString();

    /// The icon name of the currency: "Hard" for gems; every map's coins use "Soft0".
    static const std::string& GetEmojiName(MapId mapId, CurrencyType type);
    /// The inline-icon tag of GetEmojiName, with one trailing space.
    static std::string GetEmoji(MapId mapId, CurrencyType type);
    /// The icon name followed by "Timer".
    static std::string GetTimerEmojiName(MapId mapId, CurrencyType type);
    static std::string GetTimerEmoji(MapId mapId, CurrencyType type);
    /// The currency's localized name; empty for a type that is neither coins nor gems.
    static std::string GetLocalizedName(CurrencyType type);
    /// The currency's row in the currency visual table; an InvalidOperationException when the table is
    /// missing or has no such row.
    static const CurrencyUIInfo& GetUIInfo(MapId mapId, CurrencyType type);
    /// The inline icon of the currency's row in the currency visual table.
    static const std::string& GetEmojiIcon(MapId mapId, CurrencyType type);
    /// The large icon of the currency's row in the currency visual table.
    static const std::string& GetHighQualityIcon(MapId mapId, CurrencyType type);
    /// The amount with a space between each group of three digits, whatever the type.
    static std::string ToFormattedString(int value, CurrencyType type);
    /// The coin tag (map `Map0`), a space and the plain amount.
    static std::string GetFormattedSoftCurrency(int value);
    /// The gem tag, a space and the plain amount.
    static std::string GetFormattedHardCurrency(int value);
    /// The tag of that currency and map followed by the plain amount.
    static std::string GetFormattedCurrency(int value, CurrencyType type, MapId map);

    int IntValue() const { return Value; }
    const std::string& EmojiName() const { return GetEmojiName(SourceWalletId, Type); }
    std::string Emoji() const { return GetEmoji(SourceWalletId, Type); }
    std::string TimerEmojiName() const { return GetTimerEmojiName(SourceWalletId, Type); }
    std::string TimerEmoji() const { return GetTimerEmoji(SourceWalletId, Type); }
    std::string LocalizedName() const { return GetLocalizedName(Type); }
    const std::string& Icon() const { return GetEmojiIcon(SourceWalletId, Type); }
    const std::string& HighQualityIcon() const { return GetHighQualityIcon(SourceWalletId, Type); }
    std::string ToFormattedString() const { return ToFormattedString(Value, Type); }
    /// Emoji() followed by ToFormattedString().
    std::string ToEmojiString() const { return Emoji() + ToFormattedString(); }

    bool operator==(const CurrencyInfo& other) const = default;
};
