#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "foundation/lazy/ILazy.h"

namespace Engine {
class Transform;
}
class CloseGamePopupUIView;

/// Makes the one close-game popup of the process. The popup outlives sessions while its object
/// exists; once a reload has destroyed it, the next use makes a new one.
class CloseGamePopupViewFactory {
public:
    static constexpr const char* TEMPLATE_PATH = "CloseGamePopupUIView";

    /// A lazy popup whose first use calls CreateUI(parent).
    static std::unique_ptr<Quorvane::Lazy::ILazy<CloseGamePopupUIView>> LazyCreateUI(
        Engine::Transform* parent);
    /// The stored popup while it exists; otherwise instantiates the template under `parent` and
    /// stores it. A template without the popup is an InvalidOperationException.
    static CloseGamePopupUIView& CreateUI(Engine::Transform* parent);

private:
    static inline Engine::Weak<CloseGamePopupUIView> instance;
};
