/*
 * Looks up a database text by exact, case-sensitive name with a linear search. With duplicate
 * names the earliest entry wins, and the caller gets its own copy of the text.
 */
#include "foundation/data/DatabaseAssetCollection.h"

#include <algorithm>

namespace Quorvane {

std::string DatabaseAssetCollection::Get(const std::string& databaseName) const {
    auto it = std::find_if(databases.begin(), databases.end(),
                           [&](const TextAsset& asset) { return asset.name == databaseName; });
    if (it == databases.end())
        throw InvalidOperationException("Sequence contains no matching element");
    return it->text;
}

}  // namespace Quorvane
