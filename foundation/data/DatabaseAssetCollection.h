#pragma once

#include <string>
#include <vector>

#include "foundation/data/IDatabaseAssetCollection.h"
#include "foundation/data/ResourcesDatabase.h"
#include "foundation/data/TextAsset.h"

namespace Quorvane {

/// The database texts of the game, one settings asset at "Databases/DatabaseAssetCollection":
/// {"databases": [{"name": "…", "text": "…"}, …]}.
class DatabaseAssetCollection : public ResourcesDatabase<DatabaseAssetCollection>,
                                public IDatabaseAssetCollection {
public:
    std::vector<TextAsset> databases;

    /// The text of the first asset named exactly `databaseName`; InvalidOperationException for none.
    std::string Get(const std::string& databaseName) const override;

    VELMORA_JSON_RECORD(DatabaseAssetCollection, databases)
};

}  // namespace Quorvane
