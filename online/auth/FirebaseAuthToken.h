#pragma once

#include <optional>
#include <string>

#include "platform/auth/AuthSim.h"

/// The credential with which the cloud session can sign a social account in. Its text form is its type
/// name only, so no credential ever reaches a log.
class FirebaseAuthToken {
public:
    explicit FirebaseAuthToken(Platform::Auth::Credential credential) : Credential(std::move(credential)) {}
    explicit FirebaseAuthToken(std::string customAuthToken) : CustomAuthToken(std::move(customAuthToken)) {}

    std::optional<Platform::Auth::Credential> Credential;
    std::optional<std::string> CustomAuthToken;

    static constexpr const char* TypeName = "FirebaseAuthToken";
};
