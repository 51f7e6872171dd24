#include "economy/upgrades/UpgradeManagerUIViewFactory.h"

#include <functional>
#include <utility>

#include "economy/upgrades/UpgradeManagerUIView.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "foundation/core/Exceptions.h"
#include "ui/kit/ViewBuilder.h"

namespace {

/// The screen made on first use, under the parent its source names at that moment; it reads empty once
/// the screen's object is gone, so a later use makes it again.
class LazyUpgradeManagerUIView final : public Quorvane::Lazy::ILazy<IUpgradeManagerUIView> {
public:
    explicit LazyUpgradeManagerUIView(std::function<Engine::Transform*()> parent)
        : parent(std::move(parent)) {}
    bool IsValueCreated() const override { return view.Get() != nullptr; }
    IUpgradeManagerUIView& Value() const override {
        if (view.Get() == nullptr)
            view = &static_cast<UpgradeManagerUIView&>(UpgradeManagerUIViewFactory::Create(parent()));
        return *view.Get();
    }

private:
    std::function<Engine::Transform*()> parent;
    mutable Engine::Weak<UpgradeManagerUIView> view;
};

}  // namespace

IUpgradeManagerUIView& UpgradeManagerUIViewFactory::Create(Engine::Transform* parent) {
    // Without a screen to sit in, the menu is drawn on a canvas of its own above the popups.
    if (parent == nullptr)
        parent = ViewBuilder::MakeCanvas("UpgradeMenuCanvas", nullptr, CanvasId::PersistentUIPopups)
                     ->GetTransform();
    Engine::GameObject* object = Engine::Resources::Instantiate("UpgradeManagerUIPopup", parent);
    auto* screen = object != nullptr ? object->GetComponent<UpgradeManagerUIView>() : nullptr;
    if (screen == nullptr)
        throw Quorvane::InvalidOperationException(
            "The template \"UpgradeManagerUIPopup\" makes no upgrade menu");
    return *screen;
}

std::shared_ptr<Quorvane::Lazy::ILazy<IUpgradeManagerUIView>> UpgradeManagerUIViewFactory::CreateLazy(
    Engine::Transform* parent) {
    const bool hasParent = parent != nullptr;
    return CreateLazy([under = Engine::Weak<Engine::Transform>(parent), hasParent] {
        Engine::Transform* transform = under.Get();
        if (hasParent && transform == nullptr)
            throw Quorvane::InvalidOperationException("The upgrade menu's parent is gone");
        return transform;
    });
}

std::shared_ptr<Quorvane::Lazy::ILazy<IUpgradeManagerUIView>> UpgradeManagerUIViewFactory::CreateLazy(
    std::function<Engine::Transform*()> parent) {
    return std::make_shared<LazyUpgradeManagerUIView>(std::move(parent));
}
