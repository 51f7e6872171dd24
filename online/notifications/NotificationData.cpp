/*
 * Converts reminder data between its fields, a string map and JSON. Reading is lenient: a missing
 * or unreadable value falls back to a default instead of failing. The two output forms differ,
 * since the map holds texts and the JSON holds a real boolean and a number.
 */
#include "online/notifications/NotificationData.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <nlohmann/json.hpp>

namespace {

// A boolean text as the messaging service's senders write it: "true" or "false" in any case, with
// spaces around allowed.
std::optional<bool> ParseBool(std::string text) {
    // The parameter is unsigned char because std::isspace is undefined for negative char values.
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), space));
    // base() turns the reverse iterator into the position just after the last non-space character,
    // so " TRUE " ends up as "true". A text of spaces alone becomes empty and gives no value, as
    // does "1".
    text.erase(std::find_if_not(text.rbegin(), text.rend(), space).base(), text.end());
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    return std::nullopt;
}

}  // namespace

NotificationData NotificationData::FromDictionary(const std::map<std::string, std::string>& dict) {
    NotificationData data;
    if (auto it = dict.find(IsLocalKey); it != dict.end())
        data.isLocal = ParseBool(it->second).value_or(false);
    if (auto it = dict.find(NotificationTypeKey); it != dict.end())
        data.notificationType =
            ParseLocalNotificationType(it->second).value_or(LocalNotificationType::EnergyFull);
    return data;
}

std::map<std::string, std::string> NotificationData::ToDictionary() const {
    // The capitalised "True" reads back correctly because ParseBool ignores case.
    return {{IsLocalKey, isLocal ? "True" : "False"}, {NotificationTypeKey, ::ToString(notificationType)}};
}

std::string NotificationData::ToJson() const {
    return nlohmann::json{{IsLocalKey, isLocal}, {NotificationTypeKey, static_cast<int>(notificationType)}}
        .dump();
}
