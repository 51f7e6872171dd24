#pragma once

namespace Engine {
class Transform;
}
class OrderTimerUIView;

/// Makes order timers from their template.
struct OrderTimerUIViewFactory {
    /// A new timer from the template "OrderTimerUIView" under `parent`.
    static OrderTimerUIView* Create(Engine::Transform* parent);
};
