/*
 * Holds one row's looks in public fields that the JSON macro lists, and answers the
 * ICurrencyUIInfo getters from them. The icon getters return references into the row, so they are
 * valid only as long as it lives.
 */
#pragma once

#include <string>

#include "economy/wallets/ICurrencyUIInfo.h"
#include "foundation/json/JsonRecord.h"

/// One row of the currency visual table.
class CurrencyUIInfo final : public ICurrencyUIInfo {
public:
    ::MapId MapId() const { return mapId; }
    ::CurrencyType CurrencyType() const override { return currencyType; }
    Engine::Color GlowColor() const override { return {glowColor.x, glowColor.y, glowColor.z, glowColor.w}; }
    const std::string& EmojiIcon() const override { return icon; }
    const std::string& HighQualityIcon() const override { return highQualityIcon; }
    const std::string& AlternativeIcon() const override { return alternativeIcon; }

    ::MapId mapId = ::MapId::Invalid;
    ::CurrencyType currencyType = ::CurrencyType::Soft;
    std::string icon;
    std::string highQualityIcon;
    std::string alternativeIcon;
    /// Red, green, blue and alpha, as x, y, z and w; white when a row gives none.
    Engine::Vector4 glowColor{1, 1, 1, 1};

    // A new field must be listed here as well to belong to the record. The default of glowColor
    // repeats its initialiser above, so change both together; the extra parentheses keep the
    // commas inside the braces from splitting the macro argument.
    VELMORA_JSON_RECORD_FIELDS(CurrencyUIInfo, VELMORA_JSON_FIELD(mapId), VELMORA_JSON_FIELD(currencyType),
                               VELMORA_JSON_FIELD(icon), VELMORA_JSON_FIELD(highQualityIcon),
                               VELMORA_JSON_FIELD(alternativeIcon),
                               VELMORA_JSON_FIELD_DEFAULT(glowColor, (Engine::Vector4{1, 1, 1, 1})))
};
