#pragma once

#include "foundation/providers/IRandomProvider.h"

namespace Quorvane {

/// The provider that random picks use when the caller injects none.
class DefaultRandom {
public:
    /// `random` itself, or RandomProvider::Instance() when it is null.
    static IRandomProvider& Resolve(IRandomProvider* random);
};

}  // namespace Quorvane
