#pragma once

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"

/// Reaching through a handle to an engine object that is missing or destroyed fails the way the
/// engine does, with a NullReferenceException naming the type, instead of touching freed memory.
class EngineObjectGuard {
public:
    template <class T>
    static T& Require(const Engine::Weak<T>& handle, const char* typeName) {
        if (T* object = handle.Get())
            return *object;
        if (handle.WasDestroyed()) {
            throw Engine::NullReferenceException(
                std::string("The object of type '") + typeName +
                "' has been destroyed but you are still trying to access it.");
        }
        throw Engine::NullReferenceException(std::string("The ") + typeName + " is missing.");
    }
};
