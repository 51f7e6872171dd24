#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/data/ResourcesDatabase.h"
#include "foundation/json/JsonRecord.h"
#include "settings/language/FontAssetDatabaseEntry.h"

/// The fonts by language, "Databases/FontAssetDatabase", and the dynamic fallback font.
class FontAssetDatabase final : public Quorvane::ResourcesDatabase<FontAssetDatabase> {
public:
    /// The font of the first entry whose code is contained in `languageCode`, or none.
    std::optional<std::string> GetByLanguageCode(const std::string& languageCode) const;
    const std::string& DynamicFallback() const { return dynamicFallback; }

    std::vector<FontAssetDatabaseEntry> database;
    std::string dynamicFallback;
    VELMORA_JSON_RECORD(FontAssetDatabase, database, dynamicFallback)
};
