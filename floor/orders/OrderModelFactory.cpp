/*
 * Builds a dish from a random unlocked product at the front of the menu, falling back to the first
 * dish when none there is unlocked.
 */
#include "floor/orders/OrderModelFactory.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "floor/orders/OrderModel.h"
#include "foundation/extensions/EnumerableExtensions.h"
#include "foundation/providers/TimeProvider.h"

std::unique_ptr<IOrderModel> OrderModelFactory::CreateRandom(int availableDishes) {
    const auto& products = productManagerModel.Products();
    // A negative limit becomes 0 before the cast, which would otherwise turn it into a huge
    // number. With 5 products, a limit of 3 looks at three, 9 at five and -1 at none.
    const size_t count = std::min(products.size(), static_cast<size_t>(std::max(availableDishes, 0)));
    std::vector<IOrderProductModel*> candidates;
    for (size_t i = 0; i < count; ++i) {
        if (products[i]->Level() > 0)
            candidates.push_back(products[i]);
    }
    if (candidates.empty() && !products.empty()) {
        // A menu without an unlocked dish would keep a deciding group at its table for ever.
        Engine::Debug::LogError("[OrderModelFactory] No unlocked dish among the first " +
                                std::to_string(availableDishes) + " of the menu; ordering its first dish.");
        candidates.push_back(products.front());
    }
    // The candidates are empty here only when the menu itself is.
    IOrderProductModel* product = Quorvane::EnumerableExtensions::Random(candidates, randomProvider);
    return std::make_unique<OrderModel>(*product, Quorvane::TimeProvider::Instance(), runner, false);
}
