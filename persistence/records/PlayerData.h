/*
 * Holds what a player owns behind IPlayerData and adds the energy, ad and shop records, which that
 * interface leaves out. The object owns these parts and lends raw pointers to them, so callers
 * must neither delete a part nor keep its pointer beyond the part's life. Const getters still hand
 * out mutable parts, so a change made through them lands directly in the data to be saved.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/json/JsonRecord.h"
#include "persistence/records/CurrencyData.h"
#include "persistence/records/EnergyData.h"
#include "persistence/records/IPlayerData.h"
#include "persistence/records/InventoryData.h"
#include "persistence/records/RewardedAdManagerData.h"
#include "persistence/records/SaveRecordReading.h"
#include "persistence/records/ShopData.h"
#include "persistence/records/UserIAPData.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// The player's possessions: purchases, inventory, wallets, karma, energy, ad cool-downs and shop.
class PlayerData final : public IPlayerData {
public:
    PlayerData();
    PlayerData(std::unique_ptr<UserIAPData> iapData, std::unique_ptr<InventoryData> inventory,
               std::unique_ptr<CurrencyData<int>> hardCurrency,
               std::map<MapId, CurrencyData<int>> softCurrencyWallets, int karma,
               std::unique_ptr<EnergyData> energy, std::unique_ptr<RewardedAdManagerData> rewardedAds,
               std::unique_ptr<ShopData> shop, bool hasGivenFeedback);
    // Moving passes the parts on without relocating them: pointers already lent stay valid, while
    // the source's own pointers become null.
    PlayerData(PlayerData&&) = default;
    // The target's former parts are destroyed, so pointers lent from them dangle.
    PlayerData& operator=(PlayerData&&) = default;

    // Null when the constructor was given null or the read left the record missing; the same holds
    // for Inventory and HardCurrency.
    UserIAPData* IAPData() const override { return iapData.get(); }
    InventoryData* Inventory() const override { return inventory.get(); }
    CurrencyData<int>* HardCurrency() const override { return hardCurrency.get(); }
    // This is the live map: operator[] with a new id adds a zero wallet to it, so a mere lookup
    // should use find.
    std::map<MapId, CurrencyData<int>>& SoftCurrencyWallets() override { return softCurrencyWallets; }
    const std::map<MapId, CurrencyData<int>>& SoftCurrencyWallets() const { return softCurrencyWallets; }
    int Karma() const override { return karma; }
    void SetKarma(int value) override { karma = value; }
    EnergyData* Energy() const { return energy.get(); }
    RewardedAdManagerData* RewardedAds() const { return rewardedAds.get(); }
    ShopData* Shop() const { return shop.get(); }
    bool HasGivenFeedback() const override { return hasGivenFeedback; }
    void SetHasGivenFeedback(bool value) override { hasGivenFeedback = value; }

    /// After reading: missing energy, ad and shop records become fresh ones; the others stay as read,
    /// missing ones included.
    void OnDeserialized();
    /// The record's indented JSON text, for logs.
    std::string ToString() const;

    // A field missing from this list is not part of the JSON record, so a new one must be added
    // here too.
    VELMORA_JSON_RECORD(PlayerData, iapData, inventory, hardCurrency, softCurrencyWallets, karma, energy,
                        rewardedAds, shop, hasGivenFeedback)

private:
    std::unique_ptr<UserIAPData> iapData;
    std::unique_ptr<InventoryData> inventory;
    std::unique_ptr<CurrencyData<int>> hardCurrency;
    std::map<MapId, CurrencyData<int>> softCurrencyWallets;
    int karma = 0;
    std::unique_ptr<EnergyData> energy;
    std::unique_ptr<RewardedAdManagerData> rewardedAds;
    std::unique_ptr<ShopData> shop;
    bool hasGivenFeedback = false;
};

// Has to be declared before anything instantiates the converter for PlayerData, as C++ requires of
// a specialisation.
template <>
struct Quorvane::Serialization::Json::JsonConverter<PlayerData>
    : Quorvane::Persistence::SaveRecordReading<PlayerData> {};

VELMORA_JSON_EXTERN(PlayerData);
