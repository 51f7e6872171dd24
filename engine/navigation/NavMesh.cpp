#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Engine {

namespace {

// The working lists of a path search, kept from one search to the next so that walking agents ask
// for paths without allocating.
struct PathScratch {
    std::vector<float> cost;
    std::vector<int> previous;
    std::vector<bool> done;
    std::vector<bool> seesTarget;
    std::vector<Vector2> way;
    std::vector<Vector3> corners;
};

PathScratch& Scratch() {
    thread_local PathScratch scratch;
    return scratch;
}

// Points on a boundary count as inside the walkable area and outside the obstacles; this tolerance
// absorbs the rounding of corners and of segments that graze them.
constexpr float kEpsilon = 1e-4f;
// How far beside a segment the free space is looked for; above the tolerance, so a probe across a
// side lands clearly on the other side of it.
constexpr float kSideProbe = 1e-3f;
constexpr int kWalkableArea = 1;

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

// One surface: its free space is the walkable rectangles without the obstacles' interiors. The places
// a path can bend at and which of them see each other are worked out once, when it is added.
class Area {
public:
    explicit Area(NavMeshData surfaceData) : data(std::move(surfaceData)) {
        candidates = Vertices();
        // A shortest path bends only round a corner that juts into the free space: free on three
        // sides of it (an obstacle's outer corner, an inner corner of the floor).
        for (Vector2 v : candidates) {
            int free = 0;
            for (Vector2 d : {Vector2{1, 1}, Vector2{1, -1}, Vector2{-1, 1}, Vector2{-1, -1}})
                free += IsFree(v + d * kSideProbe) ? 1 : 0;
            if (free == 3)
                vertices.push_back(v);
        }
        const std::size_t n = vertices.size();
        visible.assign(n * n, false);
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i + 1; j < n; ++j)
                visible[i * n + j] = visible[j * n + i] = IsClear(vertices[i], vertices[j]);
    }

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
        std::vector<float>& cuts = scratchCuts;
        cuts.assign({0, 1});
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

    // Every free point where a side of one rectangle (walkable or obstacle) meets a side of another
    // or of itself: the corners, the inner corners of a floor made of several rectangles and the
    // places where an obstacle reaches over the floor's edge. A shortest path bends only at these; they
    // are also the candidates for a nearest point.
    std::vector<Vector2> Vertices() const {
        std::vector<const Rect*> rects;
        for (const Rect& r : data.walkable)
            rects.push_back(&r);
        for (const Rect& r : data.obstacles)
            rects.push_back(&r);
        std::vector<Vector2> points;
        for (const Rect* a : rects)
            for (const Rect* b : rects)
                for (float x : {a->XMin(), a->XMax()})
                    for (float y : {b->YMin(), b->YMax()})
                        points.push_back({x, y});
        std::sort(points.begin(), points.end(),
                  [](Vector2 l, Vector2 r) { return l.x < r.x || (l.x == r.x && l.y < r.y); });
        points.erase(std::unique(points.begin(), points.end()), points.end());
        std::erase_if(points, [&](Vector2 p) { return !IsFree(p); });
        return points;
    }

    // The candidates for the free point nearest to `p`: the crossings of sides, and `p` moved onto each
    // rectangle and each of its sides.
    std::vector<Vector2> NearPoints(Vector2 p) const {
        std::vector<Vector2> points = candidates;
        auto addProjections = [&](const Rect& r) {
            const Vector2 clamped{std::clamp(p.x, r.XMin(), r.XMax()), std::clamp(p.y, r.YMin(), r.YMax())};
            points.push_back(clamped);
            points.push_back({r.XMin(), clamped.y});
            points.push_back({r.XMax(), clamped.y});
            points.push_back({clamped.x, r.YMin()});
            points.push_back({clamped.x, r.YMax()});
        };
        std::for_each(data.walkable.begin(), data.walkable.end(), addProjections);
        std::for_each(data.obstacles.begin(), data.obstacles.end(), addProjections);
        return points;
    }

    // The free point nearest to `p` (in the plane), or false when the area has no free point.
    bool Nearest(Vector2 p, Vector2& nearest) const {
        if (IsFree(p)) {
            nearest = p;
            return true;
        }
        const std::vector<Vector2> points = NearPoints(p);
        float best = std::numeric_limits<float>::infinity();
        for (Vector2 c : points) {
            const float d = (c - p).SqrMagnitude();
            if (d < best && IsFree(c)) {
                best = d;
                nearest = c;
            }
        }
        return best < std::numeric_limits<float>::infinity();
    }

    // The shortest way from `from` to `to` (both free): straight when nothing is in the way, else over
    // the visibility graph of the vertices. When `to` cannot be reached, the way to the reachable
    // place nearest to it. True when it reaches `to`.
    bool ShortestWay(Vector2 from, Vector2 to, std::vector<Vector2>& way) const {
        way.clear();
        if (IsClear(from, to)) {
            way = {from, to};
            return true;
        }
        // Nodes 0 … n-1 are the vertices, n the start; the target is looked for from each vertex.
        const std::size_t n = vertices.size();
        constexpr float kNone = std::numeric_limits<float>::infinity();
        PathScratch& scratch = Scratch();
        std::vector<float>& cost = scratch.cost;
        std::vector<int>& previous = scratch.previous;
        std::vector<bool>& done = scratch.done;
        std::vector<bool>& seesTarget = scratch.seesTarget;
        cost.assign(n + 1, kNone);
        previous.assign(n + 1, -1);
        done.assign(n + 1, false);
        seesTarget.assign(n, false);
        for (std::size_t i = 0; i < n; ++i) {
            seesTarget[i] = IsClear(vertices[i], to);
            if (IsClear(from, vertices[i])) {
                cost[i] = Vector2::Distance(from, vertices[i]);
                previous[i] = static_cast<int>(n);
            }
        }
        cost[n] = 0;
        done[n] = true;
        float best = kNone;  // the cost of the way that ends at the target
        int last = -1;       // the vertex that way leaves for the target
        while (true) {
            int current = -1;
            for (std::size_t i = 0; i < n; ++i) {
                if (!done[i] && cost[i] < kNone && (current < 0 || cost[i] < cost[current]))
                    current = static_cast<int>(i);
            }
            if (current < 0 || cost[current] >= best)
                break;
            done[current] = true;
            if (seesTarget[current] && cost[current] + Vector2::Distance(vertices[current], to) < best) {
                best = cost[current] + Vector2::Distance(vertices[current], to);
                last = current;
            }
            for (std::size_t next = 0; next < n; ++next) {
                const float step = Vector2::Distance(vertices[current], vertices[next]);
                if (!done[next] && visible[current * n + next] && cost[current] + step < cost[next]) {
                    cost[next] = cost[current] + step;
                    previous[next] = current;
                }
            }
        }
        const bool reached = last >= 0;
        Vector2 end = to;
        if (!reached) {
            // The target lies in another part of the floor: end at the free place nearest to it that
            // the start or a reached vertex sees.
            std::vector<Vector2> places = NearPoints(to);
            std::sort(places.begin(), places.end(), [&](Vector2 l, Vector2 r) {
                return (l - to).SqrMagnitude() < (r - to).SqrMagnitude();
            });
            end = from;
            for (Vector2 place : places) {
                if ((place - to).SqrMagnitude() >= (from - to).SqrMagnitude())
                    break;
                if (!IsFree(place))
                    continue;
                if (IsClear(from, place)) {
                    end = place;
                    break;
                }
                for (std::size_t i = 0; i < n && last < 0; ++i) {
                    if (cost[i] < kNone && IsClear(vertices[i], place))
                        last = static_cast<int>(i);
                }
                if (last >= 0) {
                    end = place;
                    break;
                }
            }
        }
        if (end != from || reached)
            way.push_back(end);
        for (int i = last; i >= 0 && i < static_cast<int>(n); i = previous[i])
            way.push_back(vertices[i]);
        way.push_back(from);
        std::reverse(way.begin(), way.end());
        return reached;
    }

private:
    NavMeshData data;
    // Every free crossing of two sides (the candidates for a nearest point) and, of those, the corners
    // a path bends at.
    std::vector<Vector2> candidates;
    std::vector<Vector2> vertices;
    // Whether vertex i sees vertex j, at [i * count + j].
    std::vector<bool> visible;
    // Reused by every segment test (main thread only), so a query allocates little.
    mutable std::vector<float> scratchCuts;
};

struct Surface {
    int handle;
    Area area;
};

std::vector<Surface>& Surfaces() {
    static std::vector<Surface> surfaces;
    return surfaces;
}

Vector2 Flat(Vector3 p) {
    return {p.x, p.z};
}

// The surface `p` stands on: free under it and within the height tolerance.
const Surface* SurfaceUnder(Vector3 p) {
    for (const Surface& s : Surfaces()) {
        if (std::fabs(p.y - s.area.Height()) <= NavMesh::MaxHeightOffset && s.area.IsFree(Flat(p)))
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
    const Area& area = surface->area;
    Vector2 end = Flat(target);
    bool complete = std::fabs(target.y - area.Height()) <= MaxHeightOffset && area.IsFree(end);
    if (!complete && !area.Nearest(Flat(target), end))
        end = Flat(source);  // no nearest point (a target that is not a number): stay where it starts
    std::vector<Vector2>& way = Scratch().way;
    if (!area.ShortestWay(Flat(source), end, way))
        complete = false;
    std::vector<Vector3>& corners = Scratch().corners;
    corners.clear();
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
        if (!s.area.Nearest(Flat(source), nearest))
            continue;
        const Vector3 point{nearest.x, s.area.Height(), nearest.y};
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
    Surfaces().push_back({handle, Area(std::move(data))});
    return handle;
}

void NavMesh::RemoveNavMeshData(int handle) {
    std::erase_if(Surfaces(), [handle](const Surface& s) { return s.handle == handle; });
}

void NavMesh::Reset() {
    Surfaces().clear();
}

}  // namespace Engine
