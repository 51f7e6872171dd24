/*
 * Wraps two mesh queries so that a failed one is logged and the walk still gets an answer: Sample
 * falls back to its input, FillPath to whatever corners the path object holds. The Text helpers
 * only build the log messages.
 */
#include "floor/navigation/NavMeshWalk.h"

#include <cstdio>
#include <string>

#include "engine/core/Debug.h"
#include "engine/navigation/NavMeshHit.h"

namespace {

std::string Text(Engine::Vector3 v) {
    // snprintf cuts the text at the buffer's size, so huge coordinates shorten the message instead
    // of overrunning it.
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x),
                  static_cast<double>(v.y), static_cast<double>(v.z));
    return buffer;
}

const char* Text(NavPathStatus status) {
    switch (status) {
        case NavPathStatus::Complete:
            return "Complete";
        case NavPathStatus::Partial:
            return "Partial";
        case NavPathStatus::Invalid:
            return "Invalid";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Invalid";
}

}  // namespace

namespace NavMeshWalk {

Engine::Vector3 Sample(INavMesh& navMesh, Engine::Vector3 point) {
    Engine::NavMeshHit hit;
    if (navMesh.SamplePosition(point, hit, SampleDistance, navMesh.AllAreas()))
        return hit.position;
    // The cast drops the decimals, so a distance of 10.0 ends the message as "maxDistance10".
    Engine::Debug::LogError("Failed to sample position " + Text(point) + ", maxDistance" +
                            std::to_string(static_cast<int>(SampleDistance)));
    return point;
}

int FillPath(INavMesh& navMesh, INavMeshPath& path, Engine::Vector3 from, Engine::Vector3 to,
             std::span<Engine::Vector3> corners) {
    // A failed query does not return early: the corners are copied either way, so callers must go
    // by the returned count, not assume a path was found.
    if (!navMesh.CalculatePath(from, to, navMesh.AllAreas(), path)) {
        Engine::Debug::LogError(std::string("Nav mesh path ") + Text(path.Status()) + ". From=" + Text(from) +
                                ", To=" + Text(to));
    }
    return path.GetCornersNonAlloc(corners);
}

}  // namespace NavMeshWalk
