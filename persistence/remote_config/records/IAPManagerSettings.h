#pragma once

#include <optional>
#include <string>
#include <vector>
#include "foundation/json/JsonRecord.h"

namespace Quorvane::IAP {

/// One store product: its identifier and what one purchase grants, in order.
template <class T>
struct IAPSettings {
    /// Store product identifier, also the store-specific id.
    std::string Id;
    /// Registered as consumable; otherwise as non-consumable.
    bool Consumable = false;
    /// Carried and compared; nothing reads it.
    bool Visible = false;
    std::vector<T> Payouts;

    VELMORA_JSON_RECORD_FIELDS(IAPSettings, VELMORA_JSON_FIELD_NAMED(Id, "id"),
                               VELMORA_JSON_FIELD_NAMED(Consumable, "consumable"),
                               VELMORA_JSON_FIELD_NAMED(Visible, "visible"),
                               VELMORA_JSON_FIELD_NAMED(Payouts, "rewards"))
    bool operator==(const IAPSettings&) const = default;
};

/// The product catalogue, in catalogue order (remote key "iapSettings").
template <class T>
struct IAPManagerSettings {
    std::vector<IAPSettings<T>> IAPs;

    VELMORA_JSON_RECORD_FIELDS(IAPManagerSettings, VELMORA_JSON_FIELD_NAMED(IAPs, "values"))
    bool operator==(const IAPManagerSettings&) const = default;
};

}  // namespace Quorvane::IAP

struct GenericRewardSettings;

VELMORA_JSON_EXTERN(Quorvane::IAP::IAPManagerSettings<GenericRewardSettings>);
VELMORA_JSON_EXTERN(std::optional<Quorvane::IAP::IAPManagerSettings<GenericRewardSettings>>);
