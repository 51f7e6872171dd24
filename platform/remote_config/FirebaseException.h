#pragma once

#include <string>

#include "engine/core/Exceptions.h"

namespace Platform::Firebase {

/// An error reported by a Firebase service; `ErrorCode` is the service's own code (for remote-config
/// fetches a `FetchFailureReason`).
class FirebaseException : public Engine::Exception {
public:
    FirebaseException(int errorCode, const std::string& message)
        : Engine::Exception(message), code(errorCode) {}
    const char* TypeName() const noexcept override { return "FirebaseException"; }
    /// The service's code of the error.
    int ErrorCode() const noexcept { return code; }

private:
    int code;
};

}  // namespace Platform::Firebase
