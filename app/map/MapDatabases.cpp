/*
 * Finds, reads and caches the visual databases of each art set. Load turns the visual id into a
 * resource path, parses the JSON text found there and keeps the result, so later calls for the
 * same id return the same object without reading again. The dish looks are not part of that asset
 * and come from one shared instance.
 */
#include "app/map/MapDatabases.h"

#include <map>
#include <memory>

#include "engine/resources/Resources.h"
#include "floor/order_views/OrderProductVisualDatabase.h"
#include "foundation/core/Exceptions.h"

namespace {

const char* VisualName(MapVisualId id) {
    switch (id) {
        case MapVisualId::RestaurantCamp:
            return "RestaurantCamp";
        case MapVisualId::RestaurantCabin:
            return "RestaurantCabin";
        case MapVisualId::RestaurantCity:
            return "RestaurantCity";
        case MapVisualId::RestaurantCoconutBay:
            return "RestaurantCoconutBay";
        case MapVisualId::RestaurantIce:
            return "RestaurantIce";
        case MapVisualId::RestaurantRockabilly:
            return "RestaurantRockabilly";
        case MapVisualId::Null:
            return "NULL";
    }
    // Reached only by a value outside the enumerators, which then shares the path of Null,
    // "Databases/Maps/NULL/MapDatabases".
    return "NULL";
}

// Entries are never removed and are held by pointer, so a reference returned by Load stays valid
// as later art sets are added.
std::map<MapVisualId, std::unique_ptr<MapDatabases>>& Cache() {
    static std::map<MapVisualId, std::unique_ptr<MapDatabases>> cache;
    return cache;
}

}  // namespace

std::string MapDatabases::ResourcePath(::MapVisualId visualId) {
    return std::string("Databases/Maps/") + VisualName(visualId) + "/MapDatabases";
}

MapDatabases& MapDatabases::Load(::MapVisualId visualId) {
    auto& cache = Cache();
    if (auto found = cache.find(visualId); found != cache.end())
        return *found->second;
    const std::string path = ResourcePath(visualId);
    const std::string text = Engine::Resources::RequireText(path);
    std::unique_ptr<MapDatabases> databases;
    try {
        databases = std::make_unique<MapDatabases>(Quorvane::Json::Deserialize<MapDatabases>(text));
    } catch (const Quorvane::FormatException& e) {
        // Rethrown with the path added, since the parser's message alone would not tell which
        // asset is broken.
        throw Quorvane::FormatException("The map databases " + path + " could not be read: " + e.what());
    }
    // The id is not among the JSON fields, so it has to be set by hand; otherwise it would stay
    // Null.
    databases->visualId = visualId;
    return *cache.emplace(visualId, std::move(databases)).first->second;
}

const OrderProductVisualDatabase* MapDatabases::ProductDatabase() const {
    return OrderProductVisualDatabase::Instance();
}
