/*
 * Instantiates the screen view's template, checks that it carries the view component and connects
 * the active camera.
 */
#include "app/map/MapUIViewFactory.h"

#include "app/map/MapTemplates.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/core/Exceptions.h"

MapUIView* MapUIViewFactory::Create(const IMapSessionServices& sessionServices) {
    Engine::GameObject* go = Engine::Resources::Instantiate(MapTemplates::MAP_UI_VIEW);
    auto* view = go->GetComponent<MapUIView>();
    if (view == nullptr) {
        // Removes the unusable instance before throwing, so a failed call leaves no stray object
        // in the scene.
        Engine::GameObject::DestroyImmediate(go);
        throw Quorvane::InvalidOperationException("The template MapUIView carries no MapUIView.");
    }
    // Without a camera manager or an active camera the view is still returned, with its canvas
    // camera not set.
    if (::ICameraManager* cameras = sessionServices.CameraManager(); cameras != nullptr) {
        if (ICamera* camera = cameras->ActiveCamera())
            view->SetCamera(camera->Camera());
    }
    return view;
}
