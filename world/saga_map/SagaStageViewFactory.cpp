/*
 * Instantiates the stage template under a parent and returns its view, or throws.
 */
#include "world/saga_map/SagaStageViewFactory.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/core/Exceptions.h"
#include "world/saga_map/SagaStageView.h"

SagaStageView& SagaStageViewFactory::Create(Engine::Transform* parent) {
    Engine::GameObject* go = Engine::Resources::Instantiate(TEMPLATE, parent);
    // A template that cannot be instantiated and one without the component both end as null here,
    // so one check covers both.
    SagaStageView* view = go != nullptr ? go->GetComponent<SagaStageView>() : nullptr;
    if (view == nullptr) {
        throw Quorvane::InvalidOperationException(std::string("The template \"") + TEMPLATE +
                                                  "\" has no SagaStageView.");
    }
    return *view;
}
