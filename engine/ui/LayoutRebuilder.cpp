#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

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
    for (ILayoutElement* e : LayoutUtility::LiveComponents<ILayoutElement>(rect.GetGameObject())) {
        if (horizontal)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

void ControlPass(RectTransform& rect, bool horizontal) {
    auto controllers = LayoutUtility::LiveComponents<ILayoutController>(rect.GetGameObject());
    std::stable_partition(controllers.begin(), controllers.end(), [](ILayoutController* c) {
        return CachedCast<ILayoutSelfController>(c) != nullptr;
    });
    for (ILayoutController* c : controllers) {
        if (horizontal)
            c->SetLayoutHorizontal();
        else
            c->SetLayoutVertical();
    }
    for (Transform* child : rect.Children()) {
        auto* r = CachedCast<RectTransform>(child);
        if (r != nullptr && r->GetGameObject()->ActiveInHierarchy())
            ControlPass(*r, horizontal);
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    CalculatePass(root, true);
    ControlPass(root, true);
    CalculatePass(root, false);
    ControlPass(root, false);
}

void LayoutRebuilder::RebuildFromTopController(RectTransform& from, bool oncePerFrame) {
    RectTransform* top = &from;
    while (auto* parent = CachedCast<RectTransform>(top->Parent())) {
        if (LayoutUtility::LiveComponents<ILayoutGroup>(parent->GetGameObject()).empty())
            break;
        top = parent;
    }
    if (!oncePerFrame) {
        ForceRebuildLayoutImmediate(*top);
        return;
    }
    static int frame = -1;
    static std::vector<Weak<RectTransform>> done;
    if (frame != Time::frameCount()) {
        frame = Time::frameCount();
        done.clear();
    }
    for (const auto& d : done) {
        if (d.Get() == top)
            return;
    }
    done.emplace_back(top);
    ForceRebuildLayoutImmediate(*top);
}

}  // namespace Engine
