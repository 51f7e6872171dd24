#pragma once

#include <memory>

#include "foundation/lazy/ILazy.h"
#include "settings/screen/SettingsUIView.h"

namespace Engine {
class Transform;
}

/// Makes the settings panel from its template "SettingsUIView".
struct SettingsUIViewFactory {
    static constexpr const char* SETTINGS_VIEW = "SettingsUIView";

    /// Instantiates the template under `parent`.
    static SettingsUIView* Create(Engine::Transform* parent);
    /// A lazy panel whose first use calls Create.
    static std::unique_ptr<Quorvane::Lazy::ILazy<SettingsUIView>> CreateLazy(Engine::Transform* parent);
    /// Registers the template.
    static void RegisterTemplate();
};
