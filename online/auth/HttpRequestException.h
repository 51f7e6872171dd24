#pragma once

#include <string>

#include "engine/core/Exceptions.h"

/// A web request that the service answered with an error.
class HttpRequestException : public Engine::Exception {
public:
    explicit HttpRequestException(const std::string& message) : Engine::Exception(message) {}
    const char* TypeName() const noexcept override { return "HttpRequestException"; }
};
