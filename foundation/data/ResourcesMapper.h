#pragma once

#include <string>
#include <vector>

#include "foundation/json/JsonRecord.h"

namespace Quorvane {

/// A settings asset that lists asset paths, for code that loads a set of assets by path.
struct ResourcesMapper {
    std::vector<std::string> paths;

    /// The listed paths, in their order.
    const std::vector<std::string>& GetAssetPaths() const { return paths; }

    VELMORA_JSON_RECORD(ResourcesMapper, paths)
};

}  // namespace Quorvane
