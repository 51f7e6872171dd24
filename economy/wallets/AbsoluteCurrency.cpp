#include "economy/wallets/AbsoluteCurrency.h"

ICurrencyWallet<int>* AbsoluteCurrency::Wallet() const {
    switch (Type) {
        case CurrencyType::Hard:
            return &wallets->HardCurrencyWallet();
        case CurrencyType::Soft:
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

std::string AbsoluteCurrency::ToFormattedString() const {
    std::string digits = std::to_string(Value < 0 ? -static_cast<long long>(Value) : Value);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text.push_back(' ');
        text.push_back(digits[i]);
    }
    return Value < 0 ? "-" + text : text;
}
