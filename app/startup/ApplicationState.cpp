/*
 * Both answers are read afresh from ApplicationSession and LoadingScene at the call; nothing is
 * cached here.
 */
#include "app/startup/ApplicationState.h"

#include "app/startup/ApplicationSession.h"
#include "app/startup/LoadingScene.h"

bool ApplicationState::IsQuitting() const {
    return ApplicationSession::IsQuitting();
}

bool ApplicationState::IsLoading() const {
    return LoadingScene::IsLoading();
}
