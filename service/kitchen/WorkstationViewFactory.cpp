/*
 * Makes a stove object from its template and returns its view, or throws without leaving a
 * half-usable object behind.
 */
#include "service/kitchen/WorkstationViewFactory.h"

#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/core/Exceptions.h"
#include "service/kitchen/WorkstationView.h"

IWorkstationView& WorkstationViewFactory::Create(Engine::Transform* parent) {
    Engine::GameObject* stove = Engine::Resources::Instantiate(WorkstationView::TEMPLATE_NAME, parent);
    // Covers both failures with one null: no object was made, or it lacks the view component.
    WorkstationView* view = stove != nullptr ? stove->GetComponent<WorkstationView>() : nullptr;
    if (view == nullptr) {
        if (stove != nullptr)
            Engine::GameObject::DestroyImmediate(stove);
        throw Quorvane::InvalidOperationException(std::string("The template '") +
                                                  WorkstationView::TEMPLATE_NAME +
                                                  "' is not registered or holds no stove view.");
    }
    return *view;
}
