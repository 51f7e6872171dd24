/*
 * Copies the manager's lists for one map into the model's own, appending to whatever they already
 * hold.
 */
#include "economy/upgrades/OrderProductManagerModel.h"

void OrderProductManagerModel::Initialize(MapId mapId) {
    const auto& mapProducts = entityManager.GetProducts(mapId);
    products.insert(products.end(), mapProducts.begin(), mapProducts.end());
    const auto& mapAppliances = entityManager.GetAppliances(mapId);
    appliances.insert(appliances.end(), mapAppliances.begin(), mapAppliances.end());
}
