#pragma once

class SagaStageView;
namespace Engine {
class Transform;
}

/// Makes stage nodes from the template "SagaStageView".
struct SagaStageViewFactory {
    static constexpr const char* TEMPLATE = "SagaStageView";
    /// A node under `parent`; an InvalidOperationException when the template is missing or has no
    /// SagaStageView.
    static SagaStageView& Create(Engine::Transform* parent);
};
