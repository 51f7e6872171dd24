#include "app/map/MapDatabases.h"

#include <map>
#include <memory>

MapDatabases& MapDatabases::Load(::MapVisualId visualId) {
    static std::map<::MapVisualId, std::unique_ptr<MapDatabases>> cache;
    auto& entry = cache[visualId];
    if (!entry)
        entry = std::make_unique<MapDatabases>(visualId);
    return *entry;
}
