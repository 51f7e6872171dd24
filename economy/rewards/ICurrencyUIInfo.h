#pragma once

#include <string>

#include "persistence/remote_config/records/SettingsEnums.h"

/// How one currency (of one map, for coins) is drawn.
class ICurrencyUIInfo {
public:
    virtual ~ICurrencyUIInfo() = default;
    virtual ::CurrencyType CurrencyType() const = 0;
    /// The small inline icon.
    virtual const std::string& EmojiIcon() const = 0;
    /// The large icon.
    virtual const std::string& HighQualityIcon() const = 0;
    virtual const std::string& AlternativeIcon() const = 0;
};
