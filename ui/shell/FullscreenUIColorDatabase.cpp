/*
 * Finds a theme by linear search; the returned reference points into entries and is valid only
 * while that vector stays unchanged.
 */
#include "ui/shell/FullscreenUIColorDatabase.h"

#include <string>

#include "engine/core/Exceptions.h"

const FullscreenUIColorDatabaseEntry& FullscreenUIColorDatabase::GetById(FullscreenUIColors id) const {
    for (const auto& entry : entries) {
        if (entry.id == id)
            return entry;
    }
    throw Engine::InvalidOperationException("Sequence contains no matching element: no full-screen colour " +
                                            std::to_string(static_cast<int>(id)));
}
