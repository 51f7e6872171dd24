/*
 * Hands out lazies that instantiate a popup template on the first Value call and return the same
 * popup afterwards. The popup is watched through a weak reference and not owned, so once it is
 * destroyed IsValueCreated turns false and Value builds a new one.
 */
#include "economy/rewards/EarnedItemViewFactory.h"

#include <string>

#include "economy/rewards/EarnedItemView.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/core/Exceptions.h"

namespace {

// The popup is a scene object: when its scene goes, the next use makes it again.
class LazyEarnedItemView final : public Quorvane::Lazy::ILazy<IEarnedItemView> {
public:
    // hasContainer is kept apart because a weak reference reads null both when no container was
    // given and when the given one has been destroyed.
    LazyEarnedItemView(std::string path, Engine::Transform* container)
        : path(std::move(path)), container(container), hasContainer(container != nullptr) {}
    bool IsValueCreated() const override { return view.Get() != nullptr; }
    IEarnedItemView& Value() const override {
        if (view.Get() == nullptr) {
            // Otherwise the popup would be made with a null parent. A lazy created without a
            // container passes this check.
            if (hasContainer && container.Get() == nullptr)
                throw Quorvane::InvalidOperationException("The container of \"" + path + "\" is gone.");
            Engine::GameObject* made = Engine::Resources::Instantiate(path, container.Get());
            // The true includes inactive objects, which is needed because the template's root
            // starts switched off.
            EarnedItemView* found =
                made != nullptr ? made->GetComponentInChildren<EarnedItemView>(true) : nullptr;
            if (found == nullptr)
                throw Quorvane::InvalidOperationException("The template \"" + path +
                                                          "\" has no item-earned popup.");
            // Stored only after the checks, so a failed attempt leaves the lazy empty and the next
            // call tries again.
            view = found;
        }
        return *view.Get();
    }

private:
    std::string path;
    Engine::Weak<Engine::Transform> container;
    bool hasContainer;
    // Mutable because Value is const but creates the popup.
    mutable Engine::Weak<EarnedItemView> view;
};

}  // namespace

std::unique_ptr<Quorvane::Lazy::ILazy<IEarnedItemView>> EarnedItemViewFactory::CreateDefaultViewLazy(
    Engine::Transform* container) {
    return std::make_unique<LazyEarnedItemView>(DEFAULT_TEMPLATE, container);
}

std::unique_ptr<Quorvane::Lazy::ILazy<IEarnedItemView>> EarnedItemViewFactory::CreateCalendarViewLazy(
    Engine::Transform* container) {
    return std::make_unique<LazyEarnedItemView>(CALENDAR_TEMPLATE, container);
}
