#pragma once

#include <string>

class ICoroutineRunner;

/// Runs Google Play's in-app review: requests a review flow, then launches it; when either answers an
/// error, the error code's name is logged and the store page opens instead.
class AndroidRateBox {
public:
    /// Starts the review routine on the game session's routine host (nothing without one).
    static void OpenInAppReview(const std::string& url);
    /// The host the routine runs on instead of the session's (tests); null for the session's.
    static void SetRoutineHost(ICoroutineRunner* host) { routineHost = host; }

private:
    static inline ICoroutineRunner* routineHost = nullptr;
};
