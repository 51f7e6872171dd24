/*
 * Stores the icon names of one currency as a JSON record and serves them through ICurrencyUIInfo.
 * The map id can be read only through the concrete type, as the interface has no getter for it.
 */
#pragma once

#include <string>

#include "economy/rewards/ICurrencyUIInfo.h"
#include "foundation/json/JsonRecord.h"

/// One row of the currency visual table.
class CurrencyUIInfo final : public ICurrencyUIInfo {
public:
    ::MapId MapId() const { return mapId; }
    ::CurrencyType CurrencyType() const override { return currencyType; }
    // The field behind this getter is named icon.
    const std::string& EmojiIcon() const override { return icon; }
    const std::string& HighQualityIcon() const override { return highQualityIcon; }
    const std::string& AlternativeIcon() const override { return alternativeIcon; }

    ::MapId mapId = ::MapId::Invalid;
    ::CurrencyType currencyType = ::CurrencyType::Soft;
    std::string icon;
    std::string highQualityIcon;
    std::string alternativeIcon;

    VELMORA_JSON_RECORD(CurrencyUIInfo, mapId, currencyType, icon, highQualityIcon, alternativeIcon)
};
