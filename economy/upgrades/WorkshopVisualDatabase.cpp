/*
 * Looks up a stove's picture and its upgrade's name term by level; a level without a picture gives
 * an empty optional.
 */
#include "economy/upgrades/WorkshopVisualDatabase.h"

#include <algorithm>

#include "foundation/data/CompositeFormatter.h"

std::optional<std::string> WorkshopVisualDatabase::GetIconByLevel(int level) const {
    if (level < 0 || level >= static_cast<int>(icons.size()))
        return std::nullopt;
    return icons[static_cast<size_t>(level)];
}

std::string WorkshopVisualDatabase::GetUpgradedTermByLevel(int level) const {
    // Levels below 1 use the term of level 1.
    return Quorvane::CompositeFormatter::Format(UPGRADED_TERM_FORMAT, std::max(level, 1));
}
