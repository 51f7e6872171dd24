/*
 * Stores values by name and substitutes them into a text in one left-to-right pass; storing a
 * value can also make the localizer on the same object write its label again, which calls back
 * into ApplyParameters.
 */
#include "ui/kit/localization/LocalizationParamsManager.h"

#include "ui/kit/localization/TextLocalizer.h"

void LocalizationParamsManager::SetParameterValue(const std::string& name, const std::string& value,
                                                  bool localize) {
    parameters[name] = value;
    if (!localize)
        return;
    if (TextLocalizer* localizer = GetComponent<TextLocalizer>())
        localizer->Localize();
}

std::optional<std::string> LocalizationParamsManager::GetParameterValue(const std::string& name) const {
    if (auto found = parameters.find(name); found != parameters.end())
        return found->second;
    return std::nullopt;
}

std::string LocalizationParamsManager::ApplyParameters(const std::string& text) const {
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find("{[", at);
        if (open == std::string::npos)
            break;
        const std::size_t close = text.find("]}", open + 2);
        // An opening mark with no closing one ends the search, and the tail is copied unchanged
        // below.
        if (close == std::string::npos)
            break;
        result.append(text, at, open - at);
        const auto found = parameters.find(text.substr(open + 2, close - open - 2));
        if (found != parameters.end()) {
            result += found->second;
        } else {
            result.append(text, open, close + 2 - open);
        }
        // Moves on past the mark in the source, so marks inside an inserted value are not
        // expanded: in "Hi {[name]}!" open is 3, close is 9 and at becomes 11.
        at = close + 2;
    }
    result.append(text, at, std::string::npos);
    return result;
}
