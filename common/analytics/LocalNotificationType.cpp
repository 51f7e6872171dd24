/*
 * Converts reminder kinds to text and back; the parser compares its input with what ToString
 * returns, so a renamed kind stays readable under its new name only.
 */
#include "common/analytics/LocalNotificationType.h"

#include <cctype>
#include <charconv>

std::string ToString(LocalNotificationType type) {
    switch (type) {
        case LocalNotificationType::Invalid:
            return "Invalid";
        case LocalNotificationType::EnergyFull:
            return "EnergyFull";
    }
    // Reached by a value cast from an unlisted number: 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(type));
}

std::optional<LocalNotificationType> ParseLocalNotificationType(std::string_view text) {
    // The cast matters because isspace is undefined for negative char values.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    for (auto type : {LocalNotificationType::Invalid, LocalNotificationType::EnergyFull}) {
        if (text == ToString(type))
            return type;
    }
    std::int32_t number = 0;
    // from_chars accepts a minus sign but no plus, so "+0" is read as "0", EnergyFull.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Comparing end with the text's end refuses "0x", where parsing stops early; an overflowing
    // number sets error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // Only the kinds the game knows are readable: a message may carry a number of a later version.
    if (number == static_cast<std::int32_t>(LocalNotificationType::Invalid) ||
        number == static_cast<std::int32_t>(LocalNotificationType::EnergyFull))
        return static_cast<LocalNotificationType>(number);
    return std::nullopt;
}
