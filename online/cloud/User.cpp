/*
 * Ties the sign-in handlers to the cloud session and keeps the cloud save store in step with it.
 * The constructor wires the auth services and subscribes to two events: the dependency result
 * triggers the automatic sign-in, and each auth change swaps the store, then the stored state,
 * then tells the listeners. The mutex guards only the store pointer, which callers receive as a
 * shared copy.
 */
#include "online/cloud/User.h"

#include "engine/core/Debug.h"
#include "online/cloud/FirebaseManager.h"

User::User(IGameSettingsModel& settings, Services value) : services(std::move(value)) {
    FirebaseAuthHandler& auth = services.firebase->Auth();
    UserAuthHandler::Services handlerServices;
    handlerServices.social.hasConnection = services.hasConnection;
    handlerServices.social.firebaseAuth = &auth;
    handlerServices.connectionStatusChanged = services.connectionStatusChanged;
    handlerServices.runner = services.runner;
    handlerServices.facebook = services.facebook;
    // Must exist before the auth services are set and the events are subscribed, because those
    // callbacks reach through it.
    authHandler =
        std::make_unique<UserAuthHandler>(settings, *services.playGames, std::move(handlerServices));

    FirebaseAuthHandler::Services authServices;
    authServices.hasConnection = services.hasConnection;
    authServices.platformAuth = [this]() -> ISocialAuthProvider* { return &authHandler->PlatformAuth(); };
    authServices.facebookAuth = [this]() -> ISocialAuthProvider* { return authHandler->FacebookAuth(); };
    authServices.anyAutoSignIn = [this] { return authHandler->AnyAutoSignIn(); };
    authServices.updateLastUsedUserId = [persistence = services.persistence](const std::string& id) {
        if (persistence)
            persistence->UpdateLastUsedUserId(id);
    };
    auth.SetServices(std::move(authServices));

    authToken = auth.OnAuthStateChange().Add([this](AuthState state) { OnAuthStateChangeHandler(state); });
    dependencyToken = services.firebase->OnFirebaseDependenciesResult().Add(
        [this](DependencyStatus status) { HandleFirebaseInitialization(status); });
    // A session that connected before the subscription raises no new event, so its store is
    // prepared here.
    if (auth.State() == AuthState::Connected)
        OnAuthStateChangeHandler(AuthState::Connected);
}

User::~User() {
    Dispose();
}

std::string User::FirebaseId() const {
    return services.firebase->Auth().FirebaseId();
}

std::string User::UserId() const {
    std::string id = FirebaseId();
    return id.empty() ? services.deviceUniqueIdentifier : id;
}

std::shared_ptr<::CloudPersistence> User::CloudPersistence() const {
    // The copy keeps the store alive for the caller even if an auth change replaces it a moment
    // later.
    std::lock_guard lock(mutex);
    return cloudPersistence;
}

void User::HandleFirebaseInitialization(DependencyStatus) {
    // Unsubscribes first, so the automatic sign-in is started by one result only. The zero token
    // tells Dispose that nothing is left to remove.
    services.firebase->OnFirebaseDependenciesResult().Remove(dependencyToken);
    dependencyToken = 0;
    authHandler->HandleAutoSignIn();
}

void User::OnAuthStateChangeHandler(AuthState state) {
    // Declared outside the locked scopes: if this is the last reference to the old store, its
    // destructor runs after the mutex is released and the listeners have been told.
    std::shared_ptr<::CloudPersistence> replaced;
    if (state == AuthState::Connected) {
        const std::string id = FirebaseId();
        // Without an id there is no folder to work in, so store and state stay as they were and no
        // event is raised.
        if (id.empty())
            return;
        CloudPersistence::Services storeServices;
        storeServices.storage = &services.firebase->Storage();
        storeServices.available = [hub = services.firebase] { return hub->Available(); };
        storeServices.dependencyStatus = [hub = services.firebase] { return hub->GetDependencyStatus(); };
        storeServices.platformAuth = &authHandler->PlatformAuth();
        storeServices.work = cloudWork;
        storeServices.connectedPlatform = [hub = services.firebase] {
            return hub->Auth().ConnectedPlatform();
        };
        auto store =
            std::make_shared<::CloudPersistence>(id, *services.persistence, false, std::move(storeServices));
        try {
            store->Initialize();
        } catch (const std::exception& e) {
            // A failed start is logged and the store is still published, so the session goes on as
            // connected.
            Engine::Debug::LogException(e);
        }
        std::lock_guard lock(mutex);
        replaced = std::exchange(cloudPersistence, std::move(store));
    } else {
        std::lock_guard lock(mutex);
        replaced = std::exchange(cloudPersistence, nullptr);
    }
    // Follows the store swap, so a listener that asks for CloudPersistence() gets the one that
    // matches the new state.
    firebaseAuthState.store(state);
    authStateChange.Invoke(state);
}

void User::Dispose() {
    if (disposed)
        return;
    disposed = true;
    if (auto store = CloudPersistence())
        store->Dispose();
    services.firebase->Auth().OnAuthStateChange().Remove(authToken);
    // The installed callbacks capture this user, so they are replaced with empty ones before it
    // goes away.
    services.firebase->Auth().SetServices({});
    if (dependencyToken != 0)
        services.firebase->OnFirebaseDependenciesResult().Remove(dependencyToken);
}
