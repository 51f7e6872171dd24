/*
 * Subscribes to the reload event in Awake, with a handler that destroys the whole object, and
 * unsubscribes in OnDestroy because the handler captures this.
 */
#include "app/startup/DestroyOnReload.h"

#include "app/startup/ApplicationSession.h"
#include "engine/scene/GameObject.h"

void DestroyOnReload::Awake() {
    token = ApplicationSession::OnReload().Add([this] { HandleReload(); });
}
void DestroyOnReload::OnDestroy() {
    ApplicationSession::OnReload().Remove(token);
}
void DestroyOnReload::HandleReload() {
    Engine::GameObject::Destroy(GetGameObject());
}
