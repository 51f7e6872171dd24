#include "persistence/remote_config/records/DoubleRewardSettings.h"

#include "foundation/json/Json.h"

// The JSON readers and writers of the record, generated once here for every unit that names it.
VELMORA_JSON_INSTANTIATE(DoubleRewardSettings);
VELMORA_JSON_INSTANTIATE(std::optional<DoubleRewardSettings>);
