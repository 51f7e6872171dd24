#pragma once

#include <vector>

#include "foundation/data/ResourcesDatabase.h"
#include "foundation/json/JsonRecord.h"
#include "ui/controls/ButtonColorDatabaseEntry.h"
#include "ui/controls/ButtonColors.h"

/// The colour sets of coloured buttons, the asset "Databases/ButtonColorDatabase".
class ButtonColorDatabase : public Quorvane::ResourcesDatabase<ButtonColorDatabase> {
public:
    std::vector<ButtonColorDatabaseEntry> buttonColors;

    /// The first entry of the colour; an absent colour is an InvalidOperationException.
    const ButtonColorDatabaseEntry& GetButtonColor(ButtonColors color) const;

    VELMORA_JSON_RECORD(ButtonColorDatabase, buttonColors)
};
