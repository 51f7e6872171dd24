#pragma once

#include <string>
#include <utility>

/// The result of one authenticator sign-in.
struct AuthenticationResponse {
    AuthenticationResponse(bool success, std::string message)
        : Success(success), Message(std::move(message)) {}
    AuthenticationResponse(bool success, bool userCancelled, std::string message)
        : Success(success), Message(std::move(message)), UserCancelled(userCancelled) {}

    bool Success = false;
    /// A readable result or error text; may be empty.
    std::string Message;
    /// The player cancelled the sign-in.
    bool UserCancelled = false;
};
