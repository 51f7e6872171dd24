/*
 * Turns a currency type and map into the names, tags, icons and amount texts shown to the player.
 * Tags are built from GetEmojiName alone, while the icon getters read a row of the visual table,
 * so tags work without the table and icons throw when it is missing. The static texts and the
 * icon-name map are made on first use and kept, which lets the functions return references to
 * them.
 */
#include "economy/wallets/CurrencyInfo.h"

#include <string>

#include "economy/wallets/CurrencyDatabase.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/formatters/NumberFormatter.h"

namespace {

/// The coin icon names by map, made on first use; every map's coins show the first map's icon.
std::unordered_map<MapId, std::string>& SoftCurrencyStrings() {
    static std::unordered_map<MapId, std::string> strings(4);
    return strings;
}

// Row lookups pass through here, so a missing table ends in an exception that names its resource
// path, not in a null dereference.
const CurrencyDatabase& Currencies() {
    const CurrencyDatabase* database = CurrencyDatabase::Instance();
    if (database == nullptr)
        throw Quorvane::InvalidOperationException("The currency visual table " +
                                                  CurrencyDatabase::ResourcesPath() + " is missing");
    return *database;
}

}  // namespace

const Quorvane::StaticLocalizedText& CurrencyInfo::SoftCurrency() {
    static const Quorvane::StaticLocalizedText text("Main/currency_soft");
    return text;
}

const Quorvane::StaticLocalizedText& CurrencyInfo::HardCurrency() {
    static const Quorvane::StaticLocalizedText text("Main/currency_hard");
    return text;
}

const std::string& CurrencyInfo::HardCurrencyToString() {
    static const std::string text = "Hard";
    return text;
}

const std::string& CurrencyInfo::SoftCurrencyToString() {
    static const std::string text = "Soft";
    return text;
}

const std::string& CurrencyInfo::GetEmojiName(MapId mapId, CurrencyType type) {
    // Gems return before the map is looked at; any other type is treated as coins below.
    if (type == CurrencyType::Hard)
        return HardCurrencyToString();
    auto& strings = SoftCurrencyStrings();
    auto it = strings.find(mapId);
    // Adds one entry per map asked for. References to the values of an unordered_map survive later
    // insertions, so a name returned earlier stays valid.
    if (it == strings.end())
        it = strings.emplace(mapId, SoftCurrencyToString() + "0").first;
    return it->second;
}

std::string CurrencyInfo::GetEmoji(MapId mapId, CurrencyType type) {
    return Quorvane::StringExtensions::ToEmojiTag(GetEmojiName(mapId, type));
}

std::string CurrencyInfo::GetTimerEmojiName(MapId mapId, CurrencyType type) {
    // Gives "HardTimer" for gems and "Soft0Timer" for the coins of any map.
    return GetEmojiName(mapId, type) + TIMER_EMOJI_SUFFIX;
}

std::string CurrencyInfo::GetTimerEmoji(MapId mapId, CurrencyType type) {
    return Quorvane::StringExtensions::ToEmojiTag(GetTimerEmojiName(mapId, type));
}

std::string CurrencyInfo::GetLocalizedName(CurrencyType type) {
    switch (type) {
        case CurrencyType::Hard:
            return HardCurrency().Value();
        case CurrencyType::Soft:
            return SoftCurrency().Value();
    }
    return {};
}

const CurrencyUIInfo& CurrencyInfo::GetUIInfo(MapId mapId, CurrencyType type) {
    return Currencies().Get(mapId, type);
}

const std::string& CurrencyInfo::GetEmojiIcon(MapId mapId, CurrencyType type) {
    return GetUIInfo(mapId, type).EmojiIcon();
}

const std::string& CurrencyInfo::GetHighQualityIcon(MapId mapId, CurrencyType type) {
    return GetUIInfo(mapId, type).HighQualityIcon();
}

std::string CurrencyInfo::ToFormattedString(int value, CurrencyType) {
    return Quorvane::Formatters::NumberFormatter::ToSpacedThousandString(value);
}

std::string CurrencyInfo::GetFormattedSoftCurrency(int value) {
    return GetEmoji(MapId::Map0, CurrencyType::Soft) + " " + std::to_string(value);
}

std::string CurrencyInfo::GetFormattedHardCurrency(int value) {
    // MapId::Invalid can be passed because GetEmojiName answers for gems without using the map.
    return GetEmoji(MapId::Invalid, CurrencyType::Hard) + " " + std::to_string(value);
}

std::string CurrencyInfo::GetFormattedCurrency(int value, CurrencyType type, MapId map) {
    // The amount is not grouped: 12000 stays "12000", where ToFormattedString gives "12 000".
    return GetEmoji(map, type) + std::to_string(value);
}
