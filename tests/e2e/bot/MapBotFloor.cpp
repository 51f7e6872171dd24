/*
 * Gathers one loaded map's models into a BotFloor for the bot, throwing before it takes any
 * reference if the model or the bin is absent.
 */
#include "tests/e2e/bot/MapBotFloor.h"

#include <stdexcept>

#include "app/map/MapManager.h"
#include "app/map/MapModel.h"
#include "app/map/MapView.h"
#include "service/kitchen/IWorkshopModel.h"

BotFloor MapBotFloor(const MapManager& map) {
    // The cast gives null both for a missing model and for one of another type.
    auto* model = dynamic_cast<MapModel*>(map.Model());
    if (model == nullptr)
        throw std::runtime_error("the map has no model to play on");
    const TrashView* bin = map.View() != nullptr ? map.View()->Trash() : nullptr;
    if (bin == nullptr)
        throw std::runtime_error("the map's scene has no bin");
    // The waiter point is copied now, while the models stay references into the map.
    return BotFloor{model->CustomerCentral(),
                    model->CustomerManager(),
                    model->CustomerInteractionHandler(),
                    model->Waiter(),
                    model->WaiterInteractionHandler(),
                    model->ApplianceCounter(),
                    model->Trash(),
                    bin->WaiterPosition(),
                    model->Workshop().WorkerManager()};
}
