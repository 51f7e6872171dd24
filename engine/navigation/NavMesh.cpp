#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace Engine {

namespace {

// Points on a boundary count as inside the walkable area and outside the obstacles; this tolerance
// absorbs the rounding of corners and of segments that graze them.
constexpr float kEpsilon = 1e-4f;
// How far beside a segment the free space is looked for; above the tolerance, so a probe across a
// side lands clearly on the other side of it.
constexpr float kSideProbe = 1e-3f;
constexpr int kWalkableArea = 1;

struct Surface {
    int handle;
    NavMeshData data;
};

std::vector<Surface>& Surfaces() {
    static std::vector<Surface> surfaces;
    return surfaces;
}

int& NextHandle() {
    static int next = 1;
    return next;
}

bool InClosed(const Rect& r, Vector2 p) {
    return p.x >= r.XMin() - kEpsilon && p.x <= r.XMax() + kEpsilon && p.y >= r.YMin() - kEpsilon &&
           p.y <= r.YMax() + kEpsilon;
}

bool InOpen(const Rect& r, Vector2 p) {
    return p.x > r.XMin() + kEpsilon && p.x < r.XMax() - kEpsilon && p.y > r.YMin() + kEpsilon &&
           p.y < r.YMax() - kEpsilon;
}

// One surface seen from a query: its free space is the walkable rectangles without the obstacles'
// interiors.
class Area {
public:
    explicit Area(const NavMeshData& data) : data(data) {}

    float Height() const { return data.height; }

    bool IsFree(Vector2 p) const {
        if (!std::any_of(data.walkable.begin(), data.walkable.end(),
                         [&](const Rect& r) { return InClosed(r, p); }))
            return false;
        return std::none_of(data.obstacles.begin(), data.obstacles.end(),
                            [&](const Rect& r) { return InOpen(r, p); });
    }

    // The segment stays in the free space: cut at every side it crosses, each piece runs through free
    // space or along a side with free space beside it. A piece squeezed between an obstacle and the
    // edge of the floor has none on either side, so no way leaks through where they touch.
    bool IsClear(Vector2 a, Vector2 b) const {
        const Vector2 d = b - a;
        const float length = d.Magnitude();
        if (length <= kEpsilon)
            return IsFree(a);
        std::vector<float> cuts{0, 1};
        auto cutAt = [&](float from, float delta, float side) {
            if (delta != 0) {
                const float t = (side - from) / delta;
                if (t > 0 && t < 1)
                    cuts.push_back(t);
            }
        };
        auto cutRect = [&](const Rect& r) {
            cutAt(a.x, d.x, r.XMin());
            cutAt(a.x, d.x, r.XMax());
            cutAt(a.y, d.y, r.YMin());
            cutAt(a.y, d.y, r.YMax());
        };
        std::for_each(data.walkable.begin(), data.walkable.end(), cutRect);
        std::for_each(data.obstacles.begin(), data.obstacles.end(), cutRect);
        std::sort(cuts.begin(), cuts.end());
        const Vector2 side = Vector2{-d.y, d.x} * (kSideProbe / length);
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            if ((cuts[i + 1] - cuts[i]) * length <= kEpsilon)
                continue;
            const Vector2 middle = a + d * ((cuts[i] + cuts[i + 1]) / 2);
            if (!IsFree(middle) || (!IsFree(middle + side) && !IsFree(middle - side)))
                return false;
        }
        return true;
    }

    // Every free corner of the walkable rectangles and the obstacles, and the free points where an
    // obstacle's sides cross the walkable rectangles' sides: the places a shortest path bends at and
    // the candidates for a nearest point.
    std::vector<Vector2> Vertices() const {
        std::vector<Vector2> points;
        auto addCorners = [&](const Rect& r) {
            for (float x : {r.XMin(), r.XMax()})
                for (float y : {r.YMin(), r.YMax()})
                    points.push_back({x, y});
        };
        for (const Rect& w : data.walkable)
            addCorners(w);
        for (const Rect& o : data.obstacles) {
            addCorners(o);
            for (const Rect& w : data.walkable) {
                for (float x : {o.XMin(), o.XMax()})
                    for (float y : {w.YMin(), w.YMax()})
                        points.push_back({x, y});
                for (float x : {w.XMin(), w.XMax()})
                    for (float y : {o.YMin(), o.YMax()})
                        points.push_back({x, y});
            }
        }
        std::erase_if(points, [&](Vector2 p) { return !IsFree(p); });
        return points;
    }

    // The free point nearest to `p` (in the plane), or false when the area has no free point.
    bool Nearest(Vector2 p, Vector2& nearest) const {
        if (IsFree(p)) {
            nearest = p;
            return true;
        }
        std::vector<Vector2> candidates = Vertices();
        auto addProjections = [&](const Rect& r) {
            const Vector2 clamped{std::clamp(p.x, r.XMin(), r.XMax()), std::clamp(p.y, r.YMin(), r.YMax())};
            candidates.push_back(clamped);
            candidates.push_back({r.XMin(), clamped.y});
            candidates.push_back({r.XMax(), clamped.y});
            candidates.push_back({clamped.x, r.YMin()});
            candidates.push_back({clamped.x, r.YMax()});
        };
        for (const Rect& w : data.walkable)
            addProjections(w);
        for (const Rect& o : data.obstacles)
            addProjections(o);
        float best = std::numeric_limits<float>::infinity();
        for (Vector2 c : candidates) {
            const float d = (c - p).SqrMagnitude();
            if (d < best && IsFree(c)) {
                best = d;
                nearest = c;
            }
        }
        return best < std::numeric_limits<float>::infinity();
    }

    // The shortest way from `from` to `to` (both free) over the visibility graph of the vertices;
    // when `to` cannot be reached, the way to the reachable node nearest to it. True when it reaches
    // `to`.
    bool ShortestWay(Vector2 from, Vector2 to, std::vector<Vector2>& way) const {
        std::vector<Vector2> nodes{from, to};
        for (Vector2 v : Vertices())
            nodes.push_back(v);
        const std::size_t n = nodes.size();
        std::vector<float> cost(n, std::numeric_limits<float>::infinity());
        std::vector<int> previous(n, -1);
        std::vector<bool> done(n, false);
        cost[0] = 0;
        for (std::size_t round = 0; round < n; ++round) {
            int current = -1;
            for (std::size_t i = 0; i < n; ++i) {
                if (!done[i] && cost[i] < std::numeric_limits<float>::infinity() &&
                    (current < 0 || cost[i] < cost[current]))
                    current = static_cast<int>(i);
            }
            if (current < 0 || current == 1)
                break;
            done[current] = true;
            for (std::size_t next = 0; next < n; ++next) {
                if (done[next])
                    continue;
                const float step = Vector2::Distance(nodes[current], nodes[next]);
                if (cost[current] + step < cost[next] && IsClear(nodes[current], nodes[next])) {
                    cost[next] = cost[current] + step;
                    previous[next] = current;
                }
            }
        }
        int end = 1;
        const bool reached = cost[1] < std::numeric_limits<float>::infinity();
        if (!reached) {
            float best = std::numeric_limits<float>::infinity();
            for (std::size_t i = 0; i < n; ++i) {
                const float d = Vector2::Distance(nodes[i], to);
                if (cost[i] < std::numeric_limits<float>::infinity() && d < best) {
                    best = d;
                    end = static_cast<int>(i);
                }
            }
        }
        way.clear();
        for (int i = end; i >= 0; i = previous[i])
            way.push_back(nodes[i]);
        std::reverse(way.begin(), way.end());
        return reached;
    }

private:
    const NavMeshData& data;
};

Vector2 Flat(Vector3 p) {
    return {p.x, p.z};
}

// The surface `p` stands on: free under it and within the height tolerance.
const Surface* SurfaceUnder(Vector3 p) {
    for (const Surface& s : Surfaces()) {
        if (std::fabs(p.y - s.data.height) <= NavMesh::MaxHeightOffset && Area(s.data).IsFree(Flat(p)))
            return &s;
    }
    return nullptr;
}

}  // namespace

bool NavMesh::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) {
    const Surface* surface = (areaMask & kWalkableArea) != 0 ? SurfaceUnder(source) : nullptr;
    if (surface == nullptr) {
        path.Assign({}, NavMeshPathStatus::PathInvalid);
        return false;
    }
    const Area area(surface->data);
    Vector2 end = Flat(target);
    bool complete = std::fabs(target.y - area.Height()) <= MaxHeightOffset && area.IsFree(end);
    if (!complete)
        area.Nearest(Flat(target), end);
    std::vector<Vector2> way;
    if (!area.ShortestWay(Flat(source), end, way))
        complete = false;
    std::vector<Vector3> corners;
    corners.reserve(way.size());
    for (Vector2 p : way)
        corners.push_back({p.x, area.Height(), p.y});
    path.Assign(corners, complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial);
    return true;
}

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{};
    if ((areaMask & kWalkableArea) == 0)
        return false;
    float best = std::numeric_limits<float>::infinity();
    for (const Surface& s : Surfaces()) {
        Vector2 nearest;
        if (!Area(s.data).Nearest(Flat(source), nearest))
            continue;
        const Vector3 point{nearest.x, s.data.height, nearest.y};
        const float distance = Vector3::Distance(point, source);
        if (distance <= maxDistance && distance < best) {
            best = distance;
            hit = {point, distance, true};
        }
    }
    return hit.hit;
}

int NavMesh::AddNavMeshData(NavMeshData data) {
    const int handle = NextHandle()++;
    Surfaces().push_back({handle, std::move(data)});
    return handle;
}

void NavMesh::RemoveNavMeshData(int handle) {
    std::erase_if(Surfaces(), [handle](const Surface& s) { return s.handle == handle; });
}

void NavMesh::Reset() {
    Surfaces().clear();
}

}  // namespace Engine
