#pragma once

#include <memory>
#include <vector>

#include "service/helpers/IPlayerHelperModel.h"

/// Makes the idle hints of a map.
class IPlayerHelperModelFactory {
public:
    virtual ~IPlayerHelperModelFactory() = default;
    /// The line, dish, serve and trash hints, in this order.
    virtual std::vector<std::unique_ptr<IPlayerHelperModel>> CreateHelpers() = 0;
};
