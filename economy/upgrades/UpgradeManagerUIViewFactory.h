#pragma once

#include <functional>
#include <memory>

#include "economy/upgrades/IUpgradeManagerUIView.h"
#include "foundation/lazy/ILazy.h"

namespace Engine {
class Transform;
}

/// Makes the upgrade menu's screen from the template "UpgradeManagerUIPopup".
struct UpgradeManagerUIViewFactory {
    /// The screen under `parent` (at the scene's root with a canvas of its own when null); an
    /// InvalidOperationException when the template is missing or makes no screen.
    static IUpgradeManagerUIView& Create(Engine::Transform* parent);
    /// The screen, made by Create on first use of the value.
    static std::shared_ptr<Quorvane::Lazy::ILazy<IUpgradeManagerUIView>> CreateLazy(
        Engine::Transform* parent);
    /// The screen, made by Create on first use of the value under the parent `parent` gives then, so a
    /// parent that arrives after the handle still takes the screen.
    static std::shared_ptr<Quorvane::Lazy::ILazy<IUpgradeManagerUIView>> CreateLazy(
        std::function<Engine::Transform*()> parent);
};
