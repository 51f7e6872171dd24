#pragma once

#include <memory>

#include "foundation/lazy/ILazy.h"
#include "service/screens/IStageManagerUIView.h"

namespace Engine {
class Transform;
}

/// Makes the pre-stage popup from its template, on first use.
struct StageManagerUIViewFactory {
    using LazyView = Quorvane::Lazy::ILazy<IStageManagerUIView>;

    /// A lazy popup under `parent`.
    static std::shared_ptr<LazyView> CreateLazy(Engine::Transform* parent);
    /// Instantiates "StageManagerUIView" under `parent`.
    static IStageManagerUIView& Create(Engine::Transform* parent);
};
