#pragma once

#include <string>

#include "persistence/remote_config/records/FastServiceSettings.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// The templates of the floor's customers and tables, built in code and registered by name.
struct FloorTemplates {
    /// Registers "CustomerView", "CustomerGroupView", "CustomerGroupUIView", "CustomerParticleView",
    /// "TableView", the animal and the table furniture of every colour and the money stack of every
    /// service grade.
    static void Register();
    /// The resource path of the animal model of the colour.
    static std::string AnimalTemplate(MatchColor color);
    /// The resource path of the table furniture of the colour.
    static std::string TableTemplate(MatchColor color);
    /// The resource path of the money stack of the grade.
    static std::string MoneyStackTemplate(ServiceQuality quality);
};
