/*
 * Fills the player record from defaults, from given parts or, after a read, through
 * OnDeserialized. Energy, ads and shop end up non-null each way, while purchases, inventory and
 * the gem wallet can stay null in the last two.
 */
#include "persistence/records/PlayerData.h"

#include <utility>

#include "foundation/json/Json.h"

// The coin wallets start as an empty map, with no entry for any map id.
PlayerData::PlayerData()
    : iapData(std::make_unique<UserIAPData>()),
      inventory(std::make_unique<InventoryData>()),
      hardCurrency(std::make_unique<CurrencyData<int>>()),
      energy(std::make_unique<EnergyData>()),
      rewardedAds(std::make_unique<RewardedAdManagerData>()),
      shop(std::make_unique<ShopData>()) {}

PlayerData::PlayerData(std::unique_ptr<UserIAPData> iapData, std::unique_ptr<InventoryData> inventory,
                       std::unique_ptr<CurrencyData<int>> hardCurrency,
                       std::map<MapId, CurrencyData<int>> softCurrencyWallets, int karma,
                       std::unique_ptr<EnergyData> energy, std::unique_ptr<RewardedAdManagerData> rewardedAds,
                       std::unique_ptr<ShopData> shop, bool hasGivenFeedback)
    : iapData(std::move(iapData)),
      inventory(std::move(inventory)),
      hardCurrency(std::move(hardCurrency)),
      softCurrencyWallets(std::move(softCurrencyWallets)),
      karma(karma),
      energy(std::move(energy)),
      rewardedAds(std::move(rewardedAds)),
      shop(std::move(shop)),
      hasGivenFeedback(hasGivenFeedback) {
    // Belongs in the body: it tests the members, which the initialisers must have filled first.
    OnDeserialized();
}

void PlayerData::OnDeserialized() {
    // A fresh record holds NULL_ENERGY (-1), so IsNullEnergy reports that the energy has not been
    // set yet.
    if (!energy)
        energy = std::make_unique<EnergyData>();
    if (!rewardedAds)
        rewardedAds = std::make_unique<RewardedAdManagerData>();
    if (!shop)
        shop = std::make_unique<ShopData>();
}

std::string PlayerData::ToString() const {
    return Quorvane::Json::ToJson(*this).dump(2);
}
