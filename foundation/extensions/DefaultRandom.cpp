#include "foundation/extensions/DefaultRandom.h"

#include <type_traits>

#include "foundation/core/Exceptions.h"

#if __has_include("foundation/providers/RandomProvider.h")
#include "foundation/providers/RandomProvider.h"
#define VELMORA_HAS_RANDOM_PROVIDER 1
#endif

namespace Quorvane {

IRandomProvider& DefaultRandom::Resolve(IRandomProvider* random) {
    if (random) return *random;
#ifdef VELMORA_HAS_RANDOM_PROVIDER
    decltype(auto) instance = RandomProvider::Instance();
    if constexpr (std::is_pointer_v<std::remove_reference_t<decltype(instance)>>) {
        return *instance;
    } else {
        return instance;
    }
#else
    throw InvalidOperationException("No default random provider is available; pass one explicitly.");
#endif
}

}  // namespace Quorvane
