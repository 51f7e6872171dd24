#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/records/FastServiceSettings.h"
#include "ui/controls/ColorJsonConverter.h"

/// How one grade of service is shown: the banner's text colour, icon and term, and the money stack the
/// table shows after it.
struct ServiceFeedbackProperties {
    /// The banner text's colour.
    Engine::Color color = Engine::Color::White();
    /// The sprite of the banner's icon.
    std::string icon;
    /// The term of the banner's text.
    std::string localizationTerm;
    ServiceQuality quality = ServiceQuality::Wonderful;
    /// The resource path of the money stack's template.
    std::string moneyStack;

    VELMORA_JSON_RECORD_FIELDS(ServiceFeedbackProperties,
                               VELMORA_JSON_FIELD_DEFAULT(color, Engine::Color::White()),
                               VELMORA_JSON_FIELD(icon), VELMORA_JSON_FIELD(localizationTerm),
                               VELMORA_JSON_FIELD(quality), VELMORA_JSON_FIELD(moneyStack))
};
