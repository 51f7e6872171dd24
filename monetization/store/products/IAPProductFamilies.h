/*
 * Sorts product ids into gem and coin packs by a case-sensitive prefix test; whatever follows the
 * prefix is free to vary.
 */
#pragma once

#include <string>

/// The store product-id families, by prefix.
struct IAPProductFamilies {
    static constexpr const char* HardCurrencyPrefix = "com.quorvane.velmora.hardcurrency";
    static constexpr const char* SoftCurrencyPrefix = "com.quorvane.velmora.softcurrency";
    static bool IsHardCurrency(const std::string& id) { return id.starts_with(HardCurrencyPrefix); }
    static bool IsSoftCurrency(const std::string& id) { return id.starts_with(SoftCurrencyPrefix); }
};
