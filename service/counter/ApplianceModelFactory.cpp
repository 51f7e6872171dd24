/*
 * Builds order models for the map's counter products: the first few in list order, one by product
 * id, or a random one among the first few. The public methods pick products from the product
 * manager's list and pass them to Create, and the caller owns what comes back.
 */
#include "service/counter/ApplianceModelFactory.h"

#include <algorithm>
#include <string>

#include "floor/orders/OrderModel.h"
#include "foundation/core/Exceptions.h"
#include "foundation/extensions/EnumerableExtensions.h"
#include "foundation/providers/RandomProvider.h"
#include "foundation/providers/TimeProvider.h"

std::unique_ptr<IOrderModel> ApplianceModelFactory::Create(IOrderProductModel& product) {
    return std::make_unique<OrderModel>(product, Quorvane::TimeProvider::Instance(), runner, true);
}

std::vector<std::unique_ptr<IOrderModel>> ApplianceModelFactory::CreateAllAppliancesAvailable(
    int applianceIndex) {
    const auto& appliances = productManagerModel.Appliances();
    // The parameter is a count, not an index, so a value equal to the list size is valid: with 3
    // products, 3 makes them all and 4 throws. Zero or less gives an empty list.
    if (applianceIndex > static_cast<int>(appliances.size())) {
        throw Quorvane::ArgumentOutOfRangeException("The stage offers " + std::to_string(applianceIndex) +
                                                    " counter products; the map has " +
                                                    std::to_string(appliances.size()));
    }
    std::vector<std::unique_ptr<IOrderModel>> items;
    for (int i = 0; i < applianceIndex; ++i)
        items.push_back(Create(*appliances[static_cast<size_t>(i)]));
    return items;
}

std::unique_ptr<IOrderModel> ApplianceModelFactory::CreateAppliance(OrderProductId id) {
    const auto& appliances = productManagerModel.Appliances();
    auto it = std::find_if(appliances.begin(), appliances.end(),
                           [id](const IOrderProductModel* product) { return product->Id() == id; });
    if (it == appliances.end()) {
        throw Quorvane::ArgumentException("No counter product has the id " +
                                          std::to_string(static_cast<int>(id)));
    }
    return Create(**it);
}

std::unique_ptr<IOrderModel> ApplianceModelFactory::CreateRandom(int maxIndex) {
    // Returning here also keeps a negative value from the cast below, where it would turn into a
    // huge unsigned number.
    if (maxIndex < 1)
        return nullptr;
    const auto& appliances = productManagerModel.Appliances();
    // The limit is capped at the list size, so the range below stays inside it: with 3 products, a
    // limit of 5 draws from 3 and a limit of 2 from the first two.
    const size_t count = std::min(appliances.size(), static_cast<size_t>(maxIndex));
    std::vector<IOrderProductModel*> candidates(appliances.begin(),
                                                appliances.begin() + static_cast<std::ptrdiff_t>(count));
    return Create(*Quorvane::EnumerableExtensions::Random(candidates, Quorvane::RandomProvider::Instance()));
}
