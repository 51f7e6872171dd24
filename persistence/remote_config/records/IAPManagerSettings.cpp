#include "persistence/remote_config/records/IAPManagerSettings.h"

#include "foundation/json/Json.h"
#include "persistence/remote_config/records/GenericRewardSettings.h"

// The JSON readers and writers of the record, generated once here for every unit that names it.
VELMORA_JSON_INSTANTIATE(Quorvane::IAP::IAPManagerSettings<GenericRewardSettings>);
VELMORA_JSON_INSTANTIATE(std::optional<Quorvane::IAP::IAPManagerSettings<GenericRewardSettings>>);
