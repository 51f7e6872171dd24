/*
 * Holds the store's product catalogue as a list of products, with the payout type left open as a
 * template parameter. The catalogue owns its products and each product owns its payouts, so the
 * references handed out by the accessors last no longer than the record they came from. The payout
 * type has to support JSON and `==`, because both are passed down to it. At the end the catalogue
 * is tied to `GenericRewardSettings` for the JSON code.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>
#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/interfaces/store/IIAPSettings.h"

namespace Quorvane::IAP {

/// One store product: its identifier and what one purchase grants, in order.
template <class T>
class IAPSettings : public IIAPSettings {
public:
    IAPSettings() = default;
    IAPSettings(std::string id, bool consumable, bool visible, std::vector<T> payouts)
        : id(std::move(id)), consumable(consumable), visible(visible), payouts(std::move(payouts)) {}

    /// Store product identifier, also the store-specific id.
    const std::string& Id() const override { return id; }
    /// Registered as consumable; otherwise as non-consumable.
    bool Consumable() const override { return consumable; }
    /// Carried and compared; nothing reads it.
    bool Visible() const { return visible; }
    const std::vector<T>& Payouts() const { return payouts; }

    // The JSON key of `payouts` is "rewards", so the member name cannot be used to find it in the
    // configuration.
    VELMORA_JSON_RECORD_FIELDS(IAPSettings, VELMORA_JSON_FIELD_NAMED(id, "id"),
                               VELMORA_JSON_FIELD_NAMED(consumable, "consumable"),
                               VELMORA_JSON_FIELD_NAMED(visible, "visible"),
                               VELMORA_JSON_FIELD_NAMED(payouts, "rewards"))
    bool operator==(const IAPSettings& other) const {
        // Payouts compare element by element in order: the same two payouts listed the other way
        // round make the products unequal.
        return std::tie(id, consumable, visible, payouts) ==
               std::tie(other.id, other.consumable, other.visible, other.payouts);
    }

private:
    std::string id;
    bool consumable = false;
    bool visible = false;
    std::vector<T> payouts;
};

/// The product catalogue, in catalogue order (remote key "iapSettings").
template <class T>
class IAPManagerSettings {
public:
    IAPManagerSettings() = default;
    explicit IAPManagerSettings(std::vector<IAPSettings<T>> iaps) : iaps(std::move(iaps)) {}

    const std::vector<IAPSettings<T>>& IAPs() const { return iaps; }

    VELMORA_JSON_RECORD_FIELDS(IAPManagerSettings, VELMORA_JSON_FIELD_NAMED(iaps, "values"))
    bool operator==(const IAPManagerSettings& other) const { return iaps == other.iaps; }

private:
    std::vector<IAPSettings<T>> iaps;
};

}  // namespace Quorvane::IAP

// A forward declaration is enough to name the specialisation below; code that reads the payouts
// has to include the full definition.
class GenericRewardSettings;

VELMORA_JSON_EXTERN(Quorvane::IAP::IAPManagerSettings<GenericRewardSettings>);
VELMORA_JSON_EXTERN(std::optional<Quorvane::IAP::IAPManagerSettings<GenericRewardSettings>>);
