#pragma once

/// The state of a social sign-in and of the cloud session.
enum class AuthState { Disconnected = 0, Connecting = 1, Connected = 2 };

/// The value's name as logs write it.
inline const char* AuthStateName(AuthState state) {
    switch (state) {
        case AuthState::Disconnected:
            return "Disconnected";
        case AuthState::Connecting:
            return "Connecting";
        case AuthState::Connected:
            return "Connected";
    }
    return "Unknown";
}
