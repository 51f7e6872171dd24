#include "persistence/remote_config/records/FastServiceSettings.h"

#include "foundation/json/Json.h"

std::string ToString(ServiceQuality quality) {
    switch (quality) {
        case ServiceQuality::Wonderful:
            return "Wonderful";
        case ServiceQuality::Great:
            return "Great";
        case ServiceQuality::Good:
            return "Good";
        case ServiceQuality::Ok:
            return "Ok";
    }
    return std::to_string(static_cast<int>(quality));
}

// The JSON readers and writers of the record, generated once here for every unit that names it.
VELMORA_JSON_INSTANTIATE(FastServiceSettings);
VELMORA_JSON_INSTANTIATE(std::optional<FastServiceSettings>);
