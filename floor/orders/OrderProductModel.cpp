/*
 * Looks up a product's reward by upgrade level and passes the upgrade handler's level-ups on to
 * the product's own listeners.
 */
#include "floor/orders/OrderProductModel.h"

#include <string>
#include <utility>

#include "foundation/core/Exceptions.h"

OrderProductModel::OrderProductModel(const IOrderProductSettings& settings,
                                     std::unique_ptr<IEntityUpgradeHandler> handler)
    : settings(settings), upgradeHandler(std::move(handler)) {
    // Throwing here skips the destructor, so Dispose never meets a null handler.
    if (!upgradeHandler)
        throw Quorvane::ArgumentNullException("handler");
    upgradeHandler->OnUpgrade().Add(this, &OrderProductModel::HandleUpgrade);
}

OrderProductModel::~OrderProductModel() {
    Dispose();
}

int OrderProductModel::RewardAt(int level) const {
    const auto& levels = settings.LevelSettings();
    // The level is the index into the settings, so entry 0 belongs to the locked product. Three
    // entries cover levels 0 to 2; at level 2, UpgradeBonus asks for 3 and throws.
    if (level < 0 || level >= static_cast<int>(levels.size())) {
        throw Quorvane::ArgumentOutOfRangeException("The product " +
                                                    std::to_string(static_cast<int>(settings.Id())) +
                                                    " has no level " + std::to_string(level));
    }
    return levels[static_cast<size_t>(level)].Reward();
}

int OrderProductModel::Reward() const {
    return RewardAt(Level());
}

float OrderProductModel::UpgradeBonus() const {
    return static_cast<float>(RewardAt(Level() + 1));
}

void OrderProductModel::Initialize() {
    // The handler goes first, so listeners woken by ShowUpgrade read the saved level.
    upgradeHandler->Initialize();
    ShowUpgrade();
}

void OrderProductModel::ShowUpgrade() {
    visibility = true;
    visibilityChange.Invoke(true);
}

void OrderProductModel::Dispose() {
    if (disposed)
        return;
    disposed = true;
    upgradeHandler->OnUpgrade().Remove(this, &OrderProductModel::HandleUpgrade);
}
