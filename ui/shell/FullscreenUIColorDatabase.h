#pragma once

#include <vector>

#include "foundation/data/ResourcesDatabase.h"
#include "foundation/json/JsonRecord.h"
#include "ui/shell/FullscreenUIColorDatabaseEntry.h"
#include "ui/shell/FullscreenUIColors.h"

/// The colour themes of full-screen screens, the asset "Databases/FullscreenUIColorDatabase".
class FullscreenUIColorDatabase : public Quorvane::ResourcesDatabase<FullscreenUIColorDatabase> {
public:
    std::vector<FullscreenUIColorDatabaseEntry> entries;

    /// The first entry of the theme; an absent theme is an InvalidOperationException.
    const FullscreenUIColorDatabaseEntry& GetById(FullscreenUIColors id) const;

    VELMORA_JSON_RECORD(FullscreenUIColorDatabase, entries)
};
