/*
 * Converts between the numeric status and its text; both directions read one table, so they cannot
 * disagree.
 */
#include "platform/firebase/DependencyStatus.h"

#include <array>

namespace Platform::Firebase {

namespace {
// The position is the enum value, so reordering entries would change both conversions: index 3 has
// to stay "UnavilableMissing".
constexpr std::array<const char*, 8> Names = {
    "Available",           "UnavailableDisabled",   "UnavailableInvalid",
    "UnavilableMissing",   "UnavailablePermission", "UnavailableUpdaterequired",
    "UnavailableUpdating", "UnavailableOther",
};
}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    // A negative value becomes a huge unsigned index and so also ends as "UnavailableOther".
    auto index = static_cast<std::size_t>(status);
    return index < Names.size() ? Names[index] : "UnavailableOther";
}

bool ParseDependencyStatus(const std::string& name, DependencyStatus& status) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (name == Names[i]) {
            status = static_cast<DependencyStatus>(i);
            return true;
        }
    }
    return false;
}

}  // namespace Platform::Firebase
