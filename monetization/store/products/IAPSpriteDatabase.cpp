/*
 * Looks up an icon by a linear search; with duplicate ids the earlier entry wins, and a missing
 * one throws.
 */
#include "monetization/store/products/IAPSpriteDatabase.h"

#include "engine/core/Exceptions.h"
#include "foundation/json/Json.h"

const std::string& IAPSpriteDatabase::GetById(const std::string& id) const {
    for (const auto& entry : entries) {
        if (entry.Id() == id)
            return entry.Sprite();
    }
    throw Engine::InvalidOperationException("Sequence contains no matching element: no store icon for " + id);
}
