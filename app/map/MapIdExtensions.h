#pragma once

#include <string>

#include "persistence/remote_config/records/SettingsEnums.h"

/// The localized names of the maps.
class MapIdExtensions {
public:
    /// The map's title in the current language (term "Main/map_{number}_title").
    static std::string ToLocalizedString(MapId id);
    /// The map's description in the current language (term "Main/map_{number}_description").
    static std::string ToDescriptionString(MapId id);
};
