#pragma once

#include <cstdint>

/// The operating system's answer to the tracking-authorization request.
enum class TrackingAuthorizationStatus : std::int32_t {
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3
};
