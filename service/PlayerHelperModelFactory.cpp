/*
 * Builds a fresh set of idle hints on each call, handing each hint its own subset of the models
 * the factory refers to. The caller owns the returned helpers.
 */
#include "service/PlayerHelperModelFactory.h"

#include "service/FoodSelectHelperModel.h"
#include "service/LineHelperModel.h"
#include "service/ServeHelperModel.h"
#include "service/TrashHelperModel.h"

std::vector<std::unique_ptr<IPlayerHelperModel>> PlayerHelperModelFactory::CreateHelpers() {
    std::vector<std::unique_ptr<IPlayerHelperModel>> helpers;
    // The list order is fixed: line, food selection, serving, trash. The line hint alone gets
    // neither cooks nor waiter.
    helpers.push_back(std::make_unique<LineHelperModel>(customerCentral, customerInteractionHandler,
                                                        customerQueue, customerManager));
    helpers.push_back(std::make_unique<FoodSelectHelperModel>(customerCentral, customerManager, workerManager,
                                                              applianceCounter, waiter));
    helpers.push_back(
        std::make_unique<ServeHelperModel>(customerCentral, customerManager, workerManager, waiter));
    helpers.push_back(
        std::make_unique<TrashHelperModel>(customerCentral, customerManager, workerManager, waiter, trash));
    return helpers;
}
