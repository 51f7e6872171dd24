#pragma once

#include "service/kitchen/IWorkstationView.h"

namespace Engine {
class Transform;
}

struct WorkstationViewFactory {
    /// A new stove object from the template "WorkstationView" under `parent`; a missing template is an
    /// InvalidOperationException.
    static IWorkstationView& Create(Engine::Transform* parent);
};
