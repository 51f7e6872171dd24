#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "floor/navigation/NavPathStatus.h"

/// A path of corner points for a mover. The corner storage may be longer than the path (a buffer its
/// owner reuses for every walk) and is shared with that owner.
struct AgentPath {
    using Corners = std::shared_ptr<const std::vector<Engine::Vector3>>;

    /// Steps over the valid corners in order.
    class Enumerator {
    public:
        explicit Enumerator(const AgentPath& path) : path(&path), length(path.Length) {}
        /// Advances to the next corner; false past the last one.
        bool MoveNext();
        const Engine::Vector3& Current() const { return current; }
        /// Back to the start; `Current` is the zero point.
        void Reset();

    private:
        const AgentPath* path;
        int length;
        int index = 0;
        Engine::Vector3 current;
    };

    /// An empty complete path.
    AgentPath() = default;
    /// A path over the first `length` points of `corners` (clamped to what the storage holds).
    AgentPath(Corners corners, int length, NavPathStatus status);
    /// A path over all the points.
    AgentPath(std::vector<Engine::Vector3> points, NavPathStatus status);

    /// The corner at `index`; throws IndexOutOfRangeException "Index:{0} is equal or greater than length
    /// {1}" when `index` is not below `Length`.
    const Engine::Vector3& operator[](int index) const;
    Enumerator GetEnumerator() const { return Enumerator(*this); }
    const Engine::Vector3* begin() const;
    const Engine::Vector3* end() const { return begin() + Length; }

    NavPathStatus Status = NavPathStatus::Complete;
    int Length = 0;
    Corners corners;
};
