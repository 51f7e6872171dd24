/*
 * Runs the automatic sign-in of the device platform and keeps the cloud session tied to a
 * signed-in account. HandleAutoSignIn sets up the connection listener and the keep-alive routine,
 * and both lead to RestoreConnection. That signs the platform in again where needed and then hands
 * an account to the cloud session on a worker. Jobs carry a token from pending, so the owner calls
 * Close, waits for Idle and only then destroys the handler.
 */
#include "online/auth/UserAuthHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/Routine.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "foundation/threading/TaskRunner.h"
#include "online/auth/FirebaseAuthHandler.h"
#include "online/auth/PlayGamesAuthenticator.h"

namespace {
constexpr float KeepAliveSeconds = 60.0f;

Engine::Routine KeepAliveRoutine(UserAuthHandler* handler) {
    // The wait comes first, so the first retry is due 60 s after the start. The loop has no end of
    // its own; disposing the routine stops it.
    while (true) {
        co_yield Engine::WaitForSeconds{KeepAliveSeconds};
        handler->RestoreConnection();
    }
}

void LogFault(const Engine::Task<bool>& task) {
    // Nobody awaits this task, so its exception would go unnoticed without the log. The
    // continuation keeps a copy of the task to read it from.
    task.OnCompleted([task] {
        if (task.IsFaulted())
            Engine::Debug::LogException(task.Exception());
    });
}
}  // namespace

UserAuthHandler::UserAuthHandler(IGameSettingsModel& settings, Platform::Auth::PlayGamesSim& playGames,
                                 Services value)
    : services(std::move(value)),
      playGames(playGames),
      keepAliveRoutine(
          std::make_unique<UniqueCoroutine>(services.runner ? services.runner : CoroutineRunner::Instance())),
      facebookAuth(services.facebook ? std::make_unique<FacebookAuthHandler>(
                                           *services.facebook, services.social, services.facebookWait)
                                     : nullptr),
      platformAuth(std::make_unique<DevicePlatformAuthHandler>(
          settings, std::make_unique<PlayGamesAuthenticator>(playGames), services.social)) {}

UserAuthHandler::~UserAuthHandler() {
    // The listener and the routine both call into this handler, so both go before its members do.
    // A token of 0 means that nothing was subscribed.
    if (services.connectionStatusChanged && connectionToken != 0)
        services.connectionStatusChanged->Remove(connectionToken);
    keepAliveRoutine->Dispose();
}

void UserAuthHandler::HandleAutoSignIn() {
    // A repeated call posts the sign-in again but adds no second listener and no second
    // keep-alive.
    if (!started && services.connectionStatusChanged)
        connectionToken =
            services.connectionStatusChanged->Add([this](bool status) { OnConnectionStatusChanged(status); });
    if (!started) {
        try {
            keepAliveRoutine->Start(KeepAliveRoutine(this));
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e);
        }
    }
    started = true;
    if (closing.load())
        return;
    Quorvane::Threading::TaskRunner::Instance().Post(
        [this, token = pending.Begin()] { LogFault(platformAuth->HandleAutoSignIn()); });
}

void UserAuthHandler::OnConnectionStatusChanged(bool status) {
    if (status)
        RestoreConnection();
}

void UserAuthHandler::RestoreConnection() {
    if (closing.load())
        return;
    if (services.social.hasConnection && !services.social.hasConnection())
        return;
    // A finished task stands in when no platform sign-in is needed, so the linking below runs in
    // that case too. Its false is not read.
    Engine::Task<bool> restore = Engine::Task<bool>::FromResult(false);
    if (!platformAuth->Authenticated() && platformAuth->AutoSignIn()) {
        Engine::Debug::Log("Restoring connection to Platform");
        restore = platformAuth->SignIn(false, false);
    }
    // Once the platform's sign-in is over, the cloud session is offered whichever account is signed in.
    restore.OnCompleted([this, restore, token = pending.Begin()] {
        if (restore.IsFaulted())
            Engine::Debug::LogException(restore.Exception());
        // The sign-in may have taken long enough for Close to come in between, so the flag is
        // tested again.
        if (closing.load())
            return;
        Quorvane::Threading::TaskRunner::Instance().Post([this, token] {
            try {
                if (!services.social.firebaseAuth)
                    return;
                // The platform account comes first; the Facebook one is offered only when the
                // platform is signed out.
                if (platformAuth->Authenticated())
                    (void)services.social.firebaseAuth->SignInAsync(*platformAuth);
                else if (facebookAuth && facebookAuth->Authenticated())
                    (void)services.social.firebaseAuth->SignInAsync(*facebookAuth);
            } catch (const std::exception& e) {
                Engine::Debug::LogException(e);
            }
        });
    });
}

void UserAuthHandler::Close() {
    closing.store(true);
    if (facebookAuth)
        facebookAuth->Close();
    platformAuth->Close();
}

void UserAuthHandler::SignOutFromAll(bool userRequested) {
    if (facebookAuth)
        facebookAuth->SignOut(userRequested);
    platformAuth->SignOut(userRequested);
}
