#pragma once

#include <string>
#include <vector>

#include "foundation/data/ResourcesDatabase.h"
#include "foundation/json/JsonRecord.h"
#include "monetization/store/products/IAPSpriteDatabaseEntry.h"

/// The shop icons of the store products, the asset "Databases/IAPSpriteDatabase".
class IAPSpriteDatabase : public Quorvane::ResourcesDatabase<IAPSpriteDatabase> {
public:
    std::vector<IAPSpriteDatabaseEntry> entries;

    /// The sprite of the first entry of the id; an id without an entry is an InvalidOperationException.
    const std::string& GetById(const std::string& id) const;

    VELMORA_JSON_RECORD(IAPSpriteDatabase, entries)
};
