/*
 * Builds the line, food-select, serve and trash helpers in that order, handing each one references
 * to the models it takes, and returns them as owning pointers to their shared interface.
 */
#include "service/helpers/PlayerHelperModelFactory.h"

#include "service/helpers/FoodSelectHelperModel.h"
#include "service/helpers/LineHelperModel.h"
#include "service/helpers/ServeHelperModel.h"
#include "service/helpers/TrashHelperModel.h"

std::vector<std::unique_ptr<IPlayerHelperModel>> PlayerHelperModelFactory::CreateHelpers() {
    // Each call fills a new list; the factory keeps no pointer to it, so the caller alone owns the
    // helpers.
    std::vector<std::unique_ptr<IPlayerHelperModel>> helpers;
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
