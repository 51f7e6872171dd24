/*
 * Gives maps their titles and descriptions through localized texts that are made on first request
 * and then reused. Titles and descriptions have separate caches, because both are keyed by the map
 * id alone.
 */
#include "app/map/MapIdExtensions.h"

#include <fmt/format.h>

#include <memory>
#include <unordered_map>

#include "foundation/data/StaticLocalizedText.h"

namespace {

using TextCache = std::unordered_map<MapId, std::unique_ptr<Quorvane::StaticLocalizedText>>;

TextCache MakeCache() {
    TextCache cache;
    cache.reserve(7);
    return cache;
}

// The texts follow language changes for the life of the process.
std::string Lookup(TextCache& cache, MapId id, const char* kind) {
    // Inserts an empty pointer for a new id, which the check below fills. For number 2 and kind
    // "title" the term is "Main/map_2_title".
    auto& text = cache[id];
    if (!text) {
        text = std::make_unique<Quorvane::StaticLocalizedText>(
            fmt::format("Main/map_{}_{}", static_cast<int>(id), kind));
    }
    // Asked for on each call rather than stored as a string, so a language change shows up in the
    // next result.
    return text->Value();
}

}  // namespace

std::string MapIdExtensions::ToLocalizedString(MapId id) {
    static TextCache titles = MakeCache();
    return Lookup(titles, id, "title");
}

std::string MapIdExtensions::ToDescriptionString(MapId id) {
    static TextCache descriptions = MakeCache();
    return Lookup(descriptions, id, "description");
}
