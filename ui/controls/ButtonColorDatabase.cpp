/*
 * Finds a colour set by linear search and returns a reference into buttonColors, so changing that
 * vector can leave the reference dangling.
 */
#include "ui/controls/ButtonColorDatabase.h"

#include <string>

#include "engine/core/Exceptions.h"

const ButtonColorDatabaseEntry& ButtonColorDatabase::GetButtonColor(ButtonColors color) const {
    for (const auto& entry : buttonColors) {
        if (entry.key == color)
            return entry;
    }
    // The message ends in the enum's number: a missing Red reads 5.
    throw Engine::InvalidOperationException("Sequence contains no matching element: no button colour " +
                                            std::to_string(static_cast<int>(color)));
}
