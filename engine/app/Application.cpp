#include "engine/app/Application.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"

namespace Engine {

void Application::SetPaused(bool value) {
    if (paused == value)
        return;
    paused = value;
    pauseChanged.Invoke(value);
}

void Application::ReportUnhandledException(std::exception_ptr e) {
    std::string text = "Unknown exception";
    try {
        if (e)
            std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        text = std::string(ExceptionTypeName(ex)) + ": " + ex.what();
    } catch (...) {
    }
    if (unhandled.HasListeners())
        unhandled.Invoke(text);
    else
        Debug::LogError("Unhandled exception: " + text);
}

void Application::QuitWithError(const std::string& message) {
    Debug::LogError("The game cannot go on and quits: " + message);
    if (quitError.empty())
        quitError = message.empty() ? "an unknown error" : message;
    Quit();
}

void Application::OpenURL(const std::string& url) {
    openedUrls.push_back(url);
    Debug::Log("Open URL: " + url);
}

void Application::MoveTaskToBack() {
    minimizeRequested.Invoke();
    SetPaused(true);
}

void Application::Reset() {
    quitRequested = false;
    quitError.clear();
    paused = false;
    frameRate = -1;
    quitting.Clear();
    pauseChanged.Clear();
    unhandled.Clear();
    minimizeRequested.Clear();
    openedUrls.clear();
}

}  // namespace Engine
