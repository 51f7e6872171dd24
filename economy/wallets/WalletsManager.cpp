/*
 * Wraps the saved currency records in live wallets and hands them out by map. Construction wraps
 * the existing records and then decides on the starting gems; later lookups add a record and its
 * wallet on demand. Wallets write straight into the records, so `data` must outlive this object.
 */
#include "economy/wallets/WalletsManager.h"

#include "engine/core/Exceptions.h"

WalletsManager::WalletsManager(IPlayerData& data, IAnalyticsManager& analyticsManager,
                               IWalletsManagerSettings& settings)
    : data(data), analyticsManager(analyticsManager), settings(settings) {
    if (data.HardCurrency() == nullptr)
        throw Engine::ArgumentNullException("data.HardCurrency");
    hardCurrencyWallet = std::make_unique<HardCurrencyWalletModel>(*data.HardCurrency(), analyticsManager);
    // The saved records live in the player record's map, whose nodes never move, so the wallets may keep
    // references to them.
    for (auto& [mapId, record] : data.SoftCurrencyWallets())
        softCurrencyWallets.emplace(mapId,
                                    std::make_unique<SoftCurrencyWalletModel>(record, analyticsManager));
    CheckInitialHCValue();
}

void WalletsManager::CheckInitialHCValue() {
    // GetSoftCurrencyWallet adds records, so this test has to run before any lookup.
    if (!data.SoftCurrencyWallets().empty())
        return;
    hardCurrencyWallet->EarnSilent(settings.InitialHC(), CurrencyEarnSource::Initial);
}

ISoftCurrencyWalletModel& WalletsManager::GetSoftCurrencyWallet(MapId mapId) {
    if (auto it = softCurrencyWallets.find(mapId); it != softCurrencyWallets.end())
        return *it->second;
    CurrencyData<int>& record = data.SoftCurrencyWallets()[mapId] = CurrencyData<int>{};
    auto wallet = std::make_unique<SoftCurrencyWalletModel>(record, analyticsManager);
    // Earned before the wallet is handed out, so no listener hears this coin.
    wallet->Earn(1, CurrencyEarnSource::Initial);
    return *softCurrencyWallets.emplace(mapId, std::move(wallet)).first->second;
}

void WalletsManager::OnGameContextChange(MapId id) {
    // Set before the event, so handlers asking for the active wallet get the new one.
    activeId = id;
    activeSoftCurrencyWalletChange.Invoke();
}
