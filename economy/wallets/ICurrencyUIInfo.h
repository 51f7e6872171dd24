#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// How one currency (of one map, for coins) is drawn.
class ICurrencyUIInfo {
public:
    virtual ~ICurrencyUIInfo() = default;
    virtual ::CurrencyType CurrencyType() const = 0;
    /// The tint of the shine that flashes where the currency's reward icons land.
    virtual Engine::Color GlowColor() const = 0;
    /// The small inline icon.
    virtual const std::string& EmojiIcon() const = 0;
    /// The large icon.
    virtual const std::string& HighQualityIcon() const = 0;
    virtual const std::string& AlternativeIcon() const = 0;
};
