/*
 * Scans the entries in order, so the first of several with the same id wins, and returns a
 * reference into the vector.
 */
#include "common/camera/CameraPositionDatabase.h"

#include <algorithm>

#include "engine/core/Exceptions.h"

const CameraPosition& CameraPositionDatabase::GetByInterestPoint(CameraInterestPoint id) const {
    auto found =
        std::find_if(entries.begin(), entries.end(), [id](const CameraPosition& e) { return e.Id == id; });
    if (found == entries.end())
        throw Engine::InvalidOperationException("Sequence contains no matching element");
    return *found;
}
