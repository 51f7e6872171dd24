#pragma once

#include "engine/scene/Transform.h"
#include "ui/bottom_bar/IBottomBarElementUIView.h"

/// Makes element views from their template.
struct BottomBarElementUIViewFactory {
    static constexpr const char* TEMPLATE_NAME = "BottomBarElementUIView";

    /// Instantiates TEMPLATE_NAME under the parent. A missing template is an IOException, one without
    /// an element view an InvalidOperationException.
    static IBottomBarElementUIView* Create(Engine::Transform* parent);
};
