#pragma once

/// The AuthState.
enum class AuthState { Disconnected = 0, Connecting = 1, Connected = 2 };
