/*
 * Bounds a shared corner buffer by Length, so indexing and enumeration stop at the path's end even
 * where the storage holds more points.
 */
#include "floor/navigation/AgentPath.h"

#include <algorithm>
#include <string>

#include "foundation/core/Exceptions.h"

AgentPath::AgentPath(Corners corners, int length, NavPathStatus status)
    : Status(status), corners(std::move(corners)) {
    // Null storage counts as zero points. With 5 points stored, a length of 8 becomes 5 and -1
    // becomes 0.
    const int stored = this->corners ? static_cast<int>(this->corners->size()) : 0;
    Length = std::clamp(length, 0, stored);
}

AgentPath::AgentPath(std::vector<Engine::Vector3> points, NavPathStatus status)
    : AgentPath(std::make_shared<const std::vector<Engine::Vector3>>(std::move(points)), 0, status) {
    // Counted from the stored vector, because `points` has been moved from by now.
    Length = static_cast<int>(corners->size());
}

const Engine::Vector3& AgentPath::operator[](int index) const {
    if (index < 0 || index >= Length) {
        throw Quorvane::IndexOutOfRangeException(
            "Index:" + std::to_string(index) + " is equal or greater than length " + std::to_string(Length));
    }
    return (*corners)[index];
}

const Engine::Vector3* AgentPath::begin() const {
    // Null storage comes with Length 0, so begin and end are both null and a range loop runs zero
    // times.
    return corners ? corners->data() : nullptr;
}

bool AgentPath::Enumerator::MoveNext() {
    if (index >= length)
        return false;
    current = (*path)[index++];
    return true;
}

void AgentPath::Enumerator::Reset() {
    index = 0;
    current = Engine::Vector3::Zero();
}
