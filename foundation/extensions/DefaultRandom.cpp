/*
 * Returns a reference in both cases, so callers draw without a null check.
 */
#include "foundation/extensions/DefaultRandom.h"

#include "foundation/providers/RandomProvider.h"

namespace Quorvane {

IRandomProvider& DefaultRandom::Resolve(IRandomProvider* random) {
    return random ? *random : RandomProvider::Instance();
}

}  // namespace Quorvane
