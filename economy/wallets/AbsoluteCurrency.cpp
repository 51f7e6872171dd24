/*
 * Sends an amount's earning, spending and testing to the wallet its type selects, and its display
 * to the static functions of CurrencyInfo. The wallet is looked up anew on each call, so a
 * CanSpend and the Spend after it each ask for it separately. For a type without a wallet the
 * calls end quietly: tests and spends answer false, and earns do nothing.
 */
#include "economy/wallets/AbsoluteCurrency.h"

#include "economy/wallets/CurrencyInfo.h"

ICurrencyWallet<int>* AbsoluteCurrency::Wallet() const {
    switch (Type) {
        case CurrencyType::Hard:
            return &wallets->HardCurrencyWallet();
        case CurrencyType::Soft:
            // Only coins depend on the map; for gems MapId plays no part in choosing the wallet.
            return &wallets->GetSoftCurrencyWallet(MapId);
    }
    return nullptr;
}

bool AbsoluteCurrency::CanSpend() const {
    ICurrencyWallet<int>* wallet = Wallet();
    return wallet != nullptr && wallet->CanSpend(Value);
}

bool AbsoluteCurrency::Spend(CurrencySpendSource source, SourcePosition sourcePosition) const {
    ICurrencyWallet<int>* wallet = Wallet();
    return wallet != nullptr && wallet->Spend(Value, source, sourcePosition);
}

void AbsoluteCurrency::Earn(CurrencyEarnSource source, SourcePosition sourcePosition) const {
    if (ICurrencyWallet<int>* wallet = Wallet())
        wallet->Earn(Value, source, sourcePosition);
}

void AbsoluteCurrency::EarnSilent(CurrencyEarnSource source, SourcePosition sourcePosition) const {
    if (ICurrencyWallet<int>* wallet = Wallet())
        wallet->EarnSilent(Value, source, sourcePosition);
}

const Quorvane::StaticLocalizedText& AbsoluteCurrency::genericCurrency() {
    static const Quorvane::StaticLocalizedText text("");
    return text;
}

const CurrencyUIInfo& AbsoluteCurrency::UIInfo() const {
    return CurrencyInfo::GetUIInfo(MapId, Type);
}

std::string AbsoluteCurrency::GetLocalizedName(CurrencyType type) {
    return CurrencyInfo::GetLocalizedName(type);
}

const std::string& AbsoluteCurrency::Icon() const {
    return CurrencyInfo::GetEmojiIcon(MapId, Type);
}

std::string AbsoluteCurrency::Emoji() const {
    return CurrencyInfo::GetEmoji(MapId, Type);
}

const std::string& AbsoluteCurrency::EmojiName() const {
    return CurrencyInfo::GetEmojiName(MapId, Type);
}

std::string AbsoluteCurrency::ToFormattedString() const {
    return CurrencyInfo::ToFormattedString(Value, Type);
}

std::string AbsoluteCurrency::ToEmojiString() const {
    // The type is tested first because GetEmojiName gives the coin icon to every type but gems, so
    // another type would otherwise be shown as coins.
    if (Type != CurrencyType::Soft && Type != CurrencyType::Hard)
        return {};
    return Emoji() + ToFormattedString();
}

std::string AbsoluteCurrency::ToString() const {
    return genericCurrency().Format(ToFormattedString(), LocalizedName());
}
