#pragma once

#include <cstdint>
#include <string>

namespace Platform::Firebase {

/// The cloud platform's answer to its dependency check; the names are written as the platform spells them.
enum class DependencyStatus : std::int32_t {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavilableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

/// The status's name as the platform writes it ("Available", "UnavilableMissing" …).
const char* DependencyStatusName(DependencyStatus status);
/// The status of that name; false for a name that is none of them.
bool ParseDependencyStatus(const std::string& name, DependencyStatus& status);

}  // namespace Platform::Firebase
