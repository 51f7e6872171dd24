#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "floor/customers/CustomerView.h"
#include "floor/customers/ICustomerModel.h"

/// The views of the floor's models, as the scenarios look at what is drawn.
namespace FloorViews {

/// The picture of the customer's animal: the customer's view is the one standing where the customer is.
inline Engine::SpriteRenderer* AnimalOf(const ICustomerModel& customer) {
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes())
        for (Engine::GameObject* root : scene->GetRootGameObjects())
            for (CustomerView* view : root->GetComponentsInChildren<CustomerView>(false))
                if ((view->Position() - customer.Position()).Magnitude() < 0.01f)
                    return view->GetGameObject()
                        ->GetComponentsInChildren<Engine::SpriteRenderer>(false)
                        .front();
    return nullptr;
}

}  // namespace FloorViews
