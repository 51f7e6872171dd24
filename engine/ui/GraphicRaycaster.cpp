/*
 * Turns a pointer position into raycast results for the graphics of one canvas, topmost first. A
 * raycast updates the root canvas, fetches the candidate graphics, tests each against the point,
 * sorts the hits by depth and appends one result per hit. The candidate list is kept between rays
 * and walked again once the root's layout stamp passes the one recorded. Depths are counted over
 * the whole tree below the root.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/CachedCast.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

using Candidate = GraphicRaycaster::Candidate;

// Every active and enabled graphic of the wanted canvas below the root canvas in drawing order, with
// its depth among all the active graphics below the root.
void Collect(Transform* t, Canvas* owner, Canvas* wanted, int& depth, std::vector<Candidate>& out) {
    GameObject* go = t->GetGameObject();
    if (!go->ActiveInHierarchy())
        return;
    // A canvas found here owns the graphics on this object and below it, until a deeper canvas
    // takes over.
    if (Canvas* c = go->GetComponent<Canvas>())
        owner = c;
    for (const auto& component : go->Components()) {
        if (auto* g = CachedCast<Graphic>(component.get())) {
            // Counted before the owner test, so skipped graphics still use up a depth. If the
            // second of three graphics belongs to a nested canvas, the outer canvas gets depths 0
            // and 2 and the nested one gets 1.
            const int d = depth++;
            if (owner == wanted && g->IsActiveAndEnabled())
                out.push_back({g, d});
        }
    }
    for (Transform* child : t->Children())
        Collect(child, owner, wanted, depth, out);
}

}  // namespace

const std::vector<GraphicRaycaster::Candidate>& GraphicRaycaster::Candidates(Canvas& canvas, Canvas& root) {
    // Which graphics there are, their order and their activity only change with a change the root's
    // layout stamp records (activity, components added, removed or switched, children and their
    // order, destruction), so the walk is kept until the stamp moves on.
    if (collected && collectedRoot.Get() == &root && root.GetTransform()->LayoutStamp() <= collectedStamp)
        return candidates;
    collectedStamp = Transform::BeginLayoutRun();
    collectedRoot = Weak<Canvas>(&root);
    collected = true;
    candidates.clear();
    int depth = 0;
    Collect(root.GetTransform(), nullptr, &canvas, depth, candidates);
    return candidates;
}

Canvas* GraphicRaycaster::OwnCanvas() const {
    return GetComponent<Canvas>();
}

Camera* GraphicRaycaster::EventCamera() const {
    Canvas* canvas = OwnCanvas();
    return canvas ? canvas->EventCamera() : nullptr;
}

int GraphicRaycaster::SortOrderPriority() const {
    Canvas* canvas = OwnCanvas();
    // INT_MIN is the lowest int, so no overlay canvas can rank below a raycaster that has no
    // overlay canvas.
    return canvas && canvas->IsOverlay() ? canvas->SortingOrder() : INT_MIN;
}

int GraphicRaycaster::RenderOrderPriority() const {
    Canvas* canvas = OwnCanvas();
    return canvas && canvas->IsOverlay() ? 0 : INT_MIN;
}

const void* GraphicRaycaster::RootIdentity() const {
    Canvas* canvas = OwnCanvas();
    // Without a canvas the raycaster's own address stands in, so two such raycasters do not share
    // an identity.
    return canvas ? static_cast<const void*>(canvas->RootCanvas()) : this;
}

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* canvas = OwnCanvas();
    if (canvas == nullptr || !canvas->IsActiveAndEnabled())
        return;
    Canvas* root = canvas->RootCanvas();
    root->UpdateRootTransform();
    Camera* camera = EventCamera();
    const Vector2 point = eventData.position;
    if (camera != nullptr && !camera->PixelRect().Contains(point))
        return;

    hits.clear();
    for (const Candidate& c : Candidates(*canvas, *root)) {
        // Read on each ray and not while collecting, because switching this flag only sets a field
        // and the kept list would miss it.
        if (!c.graphic->RaycastTarget())
            continue;
        if (c.graphic->Raycast(point, camera))
            hits.push_back(c);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Candidate& a, const Candidate& b) { return a.depth > b.depth; });

    for (const Candidate& c : hits) {
        float distance = 0;
        Vector3 world = c.graphic->GetTransform()->Position();
        if (camera != nullptr) {
            const Ray ray = camera->ScreenPointToRay({point.x, point.y, 0});
            const Vector3 forward = camera->GetTransform()->Forward();
            const float along = Vector3::Dot(forward, ray.direction);
            // Distance along the ray to the plane through the graphic's position, square to the
            // camera's forward. If that plane lies 10 ahead of the ray's origin and along is 0.8,
            // the distance is 12.5. A ray parallel to the plane would divide by zero and gets 0.
            distance = along != 0 ? Vector3::Dot(forward, world - ray.origin) / along : 0;
            if (distance < 0)
                continue;  // behind the camera
            world = ray.GetPoint(distance);
        }
        RaycastResult r;
        r.gameObject = c.graphic->GetGameObject();
        r.module = this;
        r.distance = distance;
        // Results already in the list count too, so the index is the position in the whole list
        // and not within this canvas.
        r.index = static_cast<float>(results.size());
        r.depth = c.depth;
        r.sortingOrder = canvas->SortingOrder();
        r.worldPosition = world;
        r.screenPosition = point;
        results.push_back(r);
    }
}

}  // namespace Engine
