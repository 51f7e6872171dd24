#pragma once

#include <memory>

#include "foundation/lazy/ILazy.h"
#include "settings/language/LanguageSelectionUIView.h"

namespace Engine {
class Transform;
}

/// Makes the language popup from its template "LanguageSelectionUIView".
struct LanguageSelectionUIViewFactory {
    static constexpr const char* TEMPLATE_PATH = "LanguageSelectionUIView";

    /// Instantiates the template under `parent` at once.
    static LanguageSelectionUIView* Create(Engine::Transform* parent);
    /// A lazy popup that is instantiated under `parent` on first use.
    static std::unique_ptr<Quorvane::Lazy::ILazy<LanguageSelectionUIView>> CreateLazy(
        Engine::Transform* parent);
    /// Registers the template: a dimmed backdrop, a panel with the title, the entries' column and a
    /// close button.
    static void RegisterTemplate();
};
