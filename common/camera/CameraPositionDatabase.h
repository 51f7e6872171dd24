#pragma once

#include <vector>

#include "common/camera/CameraPosition.h"
#include "foundation/json/JsonRecord.h"

/// The camera positions of the interest points.
struct CameraPositionDatabase {
    std::vector<CameraPosition> entries;

    /// The first entry of the point; none is an InvalidOperationException.
    const CameraPosition& GetByInterestPoint(CameraInterestPoint id) const;

    VELMORA_JSON_RECORD(CameraPositionDatabase, entries)
};
