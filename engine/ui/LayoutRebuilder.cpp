#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/CachedCast.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {
namespace {

void CalculatePass(RectTransform& rect, bool horizontal) {
    for (Transform* child : rect.Children()) {
        auto* r = CachedCast<RectTransform>(child);
        if (r != nullptr && r->GetGameObject()->ActiveInHierarchy())
            CalculatePass(*r, horizontal);
    }
    LayoutUtility::ForEachLive<ILayoutElement>(rect.GetGameObject(), [horizontal](ILayoutElement* e) {
        if (horizontal)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    });
}

void ControlPass(RectTransform& rect, bool horizontal) {
    // The controllers of the rectangle itself run before the groups on the same object.
    const auto set = [horizontal](ILayoutController* c) {
        if (horizontal)
            c->SetLayoutHorizontal();
        else
            c->SetLayoutVertical();
    };
    LayoutUtility::ForEachLive<ILayoutController>(rect.GetGameObject(), [&set](ILayoutController* c) {
        if (CachedCast<ILayoutSelfController>(c) != nullptr)
            set(c);
    });
    LayoutUtility::ForEachLive<ILayoutController>(rect.GetGameObject(), [&set](ILayoutController* c) {
        if (CachedCast<ILayoutSelfController>(c) == nullptr)
            set(c);
    });
    for (Transform* child : rect.Children()) {
        auto* r = CachedCast<RectTransform>(child);
        if (r != nullptr && r->GetGameObject()->ActiveInHierarchy())
            ControlPass(*r, horizontal);
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    // What the run changes itself is marked after this stamp, so the tree is laid out once more on
    // its next turn: a run that then changes nothing shows that it is settled.
    const std::uint64_t stamp = Transform::BeginLayoutRun();
    CalculatePass(root, true);
    ControlPass(root, true);
    CalculatePass(root, false);
    ControlPass(root, false);
    root.laidOutStamp = stamp;
    root.laidOutRect = root.Rect();
    root.laidOut = true;
}

bool LayoutRebuilder::IsSettled(const RectTransform& root) {
    return root.laidOut && root.LayoutStamp() <= root.laidOutStamp && root.Rect() == root.laidOutRect;
}

void LayoutRebuilder::RebuildFromTopController(RectTransform& from, bool oncePerFrame) {
    RectTransform* top = &from;
    while (auto* parent = CachedCast<RectTransform>(top->Parent())) {
        if (!LayoutUtility::HasLive<ILayoutGroup>(parent->GetGameObject()))
            break;
        top = parent;
    }
    if (!oncePerFrame) {
        ForceRebuildLayoutImmediate(*top);
        return;
    }
    // Every controller of a tree asks each frame; the tree is looked at once.
    if (top->layoutCheckedFrame == Time::frameCount())
        return;
    top->layoutCheckedFrame = Time::frameCount();
    // Nothing the tree's layout reads has changed since it last ran: it would place everything where
    // it is.
    if (IsSettled(*top))
        return;
    ForceRebuildLayoutImmediate(*top);
}

}  // namespace Engine
