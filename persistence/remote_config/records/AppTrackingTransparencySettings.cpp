#include "persistence/remote_config/records/AppTrackingTransparencySettings.h"

#include "foundation/json/Json.h"

// The JSON readers and writers of the record, generated once here for every unit that names it.
VELMORA_JSON_INSTANTIATE(AppTrackingTransparencySettings);
VELMORA_JSON_INSTANTIATE(std::optional<AppTrackingTransparencySettings>);
