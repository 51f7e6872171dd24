/*
 * Makes the pre-stage popup on demand: the lazy value calls Create when Value() finds no popup and
 * keeps a weak reference to the result, so callers share one popup without owning it.
 */
#include "service/screens/StageManagerUIViewFactory.h"

#include "engine/core/Exceptions.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "service/screens/StageManagerUIView.h"

namespace {

// The popup made at the first use and kept; made again only if its object was destroyed with its scene.
class LazyStageManagerUIView final : public StageManagerUIViewFactory::LazyView {
public:
    explicit LazyStageManagerUIView(Engine::Transform* parent) : parent(parent) {}
    // Turns false again once the popup is destroyed, since the weak reference then reads null.
    bool IsValueCreated() const override { return view.Get() != nullptr; }
    IStageManagerUIView& Value() const override {
        // The downcast holds because Create returns a StageManagerUIView.
        if (view.Get() == nullptr)
            view = &static_cast<StageManagerUIView&>(StageManagerUIViewFactory::Create(parent.Get()));
        return *view.Get();
    }

private:
    Engine::Weak<Engine::Transform> parent;
    mutable Engine::Weak<StageManagerUIView> view;
};

}  // namespace

std::shared_ptr<StageManagerUIViewFactory::LazyView> StageManagerUIViewFactory::CreateLazy(
    Engine::Transform* parent) {
    return std::make_shared<LazyStageManagerUIView>(parent);
}

IStageManagerUIView& StageManagerUIViewFactory::Create(Engine::Transform* parent) {
    Engine::GameObject* go = Engine::Resources::Instantiate(StageManagerUIView::TEMPLATE_NAME, parent);
    auto* view = go != nullptr ? go->GetComponent<StageManagerUIView>() : nullptr;
    // Covers both a failed instantiation and a template without the component.
    if (view == nullptr)
        throw Engine::InvalidOperationException("The template \"StageManagerUIView\" has no popup.");
    return *view;
}
