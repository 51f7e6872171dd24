/*
 * Static state of the running application, with listeners told of changes and requests. Quitting
 * here only sets a flag and perhaps an error text; the quitting event is not raised in this code.
 * Failures and opened links go out as text through events, with the log as fallback or record.
 */
#include "engine/app/Application.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"

namespace Engine {

void Application::SetPaused(bool value) {
    if (paused == value)
        return;
    // Stored before the event, so a listener that reads IsPaused sees the new state and one that
    // sets the same value again returns at once.
    paused = value;
    pauseChanged.Invoke(value);
}

void Application::ReportUnhandledException(std::exception_ptr e) {
    std::string text = "Unknown exception";
    try {
        // Rethrowing is how the type behind the pointer is found. A null pointer must not be
        // rethrown, so it keeps the default text, as does anything not derived from
        // std::exception.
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
    // An empty message is replaced because an empty quitError means that no error was given.
    if (quitError.empty())
        quitError = message.empty() ? "an unknown error" : message;
    Quit();
}

void Application::OpenURL(const std::string& url) {
    openedUrls.push_back(url);
    // A link's query may carry the player's ids (the feedback mail's GameId): the log names only the
    // address, the journal keeps the whole link.
    Debug::Log("Open URL: " + url.substr(0, url.find('?')));
    urlOpened.Invoke(url);
    if (dataPath.empty())
        return;
    nlohmann::json line = {{"time", Time::realtimeSinceStartupAsDouble()}, {"url", url}};
    std::error_code error;
    // The error code overload keeps a failed create from throwing; the failure shows below, when
    // the journal does not open.
    std::filesystem::create_directories(dataPath, error);
    std::ofstream journal(dataPath / OPENED_URLS_FILE, std::ios::app);
    if (!journal)
        Debug::LogWarning(std::string("Opened links are not recorded: ") + OPENED_URLS_FILE +
                          " cannot be written");
    else
        journal << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

void Application::MoveTaskToBack() {
    minimizeRequested.Invoke();
    SetPaused(true);
}

// Version text, identifier and data folder stay as they are; only run state, listeners and the
// link record go.
void Application::Reset() {
    quitRequested = false;
    quitError.clear();
    paused = false;
    frameRate = -1;
    quitting.Clear();
    pauseChanged.Clear();
    unhandled.Clear();
    minimizeRequested.Clear();
    urlOpened.Clear();
    openedUrls.clear();
}

}  // namespace Engine
