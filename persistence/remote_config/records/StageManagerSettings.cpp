#include "persistence/remote_config/records/StageManagerSettings.h"

#include "foundation/json/Json.h"

// The JSON readers and writers of the record, generated once here for every unit that names it.
VELMORA_JSON_INSTANTIATE(StageManagerSettings);
VELMORA_JSON_INSTANTIATE(std::optional<StageManagerSettings>);

std::string StageSettings::GetDump() const {
    return Quorvane::Json::ToJson(*this).dump(2);
}
