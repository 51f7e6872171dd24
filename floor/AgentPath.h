#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "floor/NavPathStatus.h"
#include "foundation/core/Exceptions.h"

/// A path of corners over storage owned elsewhere (often a reused buffer longer than the path).
struct AgentPath {
    NavPathStatus Status = NavPathStatus::Complete;
    int Length = 0;
    const Engine::Vector3* corners = nullptr;

    AgentPath() = default;
    AgentPath(const Engine::Vector3* corners, int length, NavPathStatus status)
        : Status(status), Length(length), corners(corners) {}

    /// Corner `index`; IndexOutOfRangeException-like ArgumentOutOfRangeException at or past Length.
    const Engine::Vector3& operator[](int index) const {
        if (index < 0 || index >= Length) {
            throw Quorvane::ArgumentOutOfRangeException("Index:" + std::to_string(index) +
                                                        " is equal or greater than length " +
                                                        std::to_string(Length));
        }
        return corners[index];
    }
    const Engine::Vector3* begin() const { return corners; }
    const Engine::Vector3* end() const { return corners + Length; }
};
