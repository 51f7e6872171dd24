/*
 * Relays log lines, exceptions, custom keys and the user id to the crash reporter, masking private
 * text in messages on the way. Keys that arrive while the hub is unavailable wait in a queue and
 * the id in a field; Initialize hands both over without asking the hub itself. Log lines come from
 * Log or from a listener on the engine's log, and both routes pass through Scrub. One mutex guards
 * the queue, the id, the sensitive set and the listener's token, and it is released before the
 * crash reporter or the engine's log is called.
 */
#include "online/firebase/FirebaseCrashlytics.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <regex>

namespace {

constexpr const char* Masked = "***";

/// A label naming a private value, then ":" or "=", then the value (quoted or up to a separator).
const std::regex& LabelledValue() {
    // Compiled once, on first use. Groups 1 and 2 keep the label and its separator, group 3 is the
    // value to drop: "purchaseToken: abc, x=1" becomes "purchaseToken: ***, x=1".
    static const std::regex pattern(
        R"re(((?:purchase[ _]?)?token|receipt|display[ _]?name|user[ _]?id|firebase[ _]?id)("?\s*[:=]\s*)("[^"]*"|[^\s,;}\]]+))re",
        std::regex::icase | std::regex::optimize);
    return pattern;
}

const char* LogTypeName(Engine::LogType type) {
    switch (type) {
        case Engine::LogType::Log:
            return "Log";
        case Engine::LogType::Warning:
            return "Warning";
        case Engine::LogType::Error:
            return "Error";
        case Engine::LogType::Exception:
            return "Exception";
    }
    return "Log";
}

}  // namespace

FirebaseCrashlytics::FirebaseCrashlytics(const Platform::Firebase::IFirebaseManager& hub,
                                         Platform::Crash::CrashlyticsSim& crashlytics)
    : hub(hub), crashlytics(crashlytics) {}

FirebaseCrashlytics::~FirebaseCrashlytics() {
    Dispose();
}

bool FirebaseCrashlytics::DependencyAvailable() const {
    return hub.Available();
}

void FirebaseCrashlytics::Initialize() {
    // Removed first, so the log is followed once however often this is called.
    Dispose();
    int added =
        Engine::Debug::AddListener([this](const Engine::LogEntry& entry) { HandleLogMessage(entry); });
    std::string id;
    {
        std::lock_guard lock(mutex);
        listener = added;
        id = userId;
    }
    ApplyPendingMetaData();
    if (!id.empty())
        crashlytics.SetUserId(id);
}

void FirebaseCrashlytics::ApplyPendingMetaData() {
    // Taken out under the lock and set in order; a key queued meanwhile waits for the next call.
    std::deque<std::pair<std::string, std::string>> pending;
    {
        std::lock_guard lock(mutex);
        pending.swap(metadataQueue);
    }
    for (const auto& [key, value] : pending)
        crashlytics.SetCustomKey(key, value);
}

void FirebaseCrashlytics::OnMetadataSet(const std::string& key, const std::string& value) {
    if (DependencyAvailable()) {
        // The waiting keys go first, so an older queued value of the same key can't overwrite this
        // newer one.
        ApplyPendingMetaData();
        crashlytics.SetCustomKey(key, value);
        return;
    }
    std::lock_guard lock(mutex);
    metadataQueue.emplace_back(key, value);
}

void FirebaseCrashlytics::OnUserIdSet(const std::string& id) {
    {
        std::lock_guard lock(mutex);
        userId = id;
        // Earlier ids stay in the set, so lines that still mention a previous user are masked too.
        if (!id.empty())
            sensitive.insert(id);
    }
    if (DependencyAvailable())
        crashlytics.SetUserId(id);
}

void FirebaseCrashlytics::Log(const std::string& message) {
    if (DependencyAvailable())
        crashlytics.Log(Scrub(message));
}

void FirebaseCrashlytics::LogException(const std::string& type, const std::string& message,
                                       const std::string& stackTrace) {
    if (DependencyAvailable())
        crashlytics.LogException(type, Scrub(message), stackTrace);
}

void FirebaseCrashlytics::AddSensitiveValue(const std::string& value) {
    // An empty value would match at every position in Scrub, whose loop would then insert masks
    // without end.
    if (value.empty())
        return;
    std::lock_guard lock(mutex);
    sensitive.insert(value);
}

void FirebaseCrashlytics::HandleLogMessage(const Engine::LogEntry& entry) {
    if (entry.type == Engine::LogType::Exception || !DependencyAvailable())
        return;
    crashlytics.Log(Scrub(std::string(LogTypeName(entry.type)) + ": " + entry.message));
}

void FirebaseCrashlytics::Dispose() {
    int old = 0;
    {
        // Zero means no listener. Swapping it out under the lock makes a second call, such as the
        // destructor's, do nothing.
        std::lock_guard lock(mutex);
        old = listener;
        listener = 0;
    }
    if (old != 0)
        Engine::Debug::RemoveListener(old);
}

std::string FirebaseCrashlytics::Scrub(std::string text) const {
    {
        std::lock_guard lock(mutex);
        for (const auto& value : sensitive) {
            // The search resumes after the three characters of the mask, so a value made of
            // asterisks can't match its own replacement. With "u42" marked, "login u42 ok" is cut
            // at 6 and searched again from 9.
            for (auto at = text.find(value); at != std::string::npos; at = text.find(value, at + 3))
                text.replace(at, value.size(), Masked);
        }
    }
    // Most lines name no label at all: the pattern only runs on those that do.
    std::string lower(text.size(), '\0');
    std::transform(text.begin(), text.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Each label of the pattern contains one of these words in lower case; a label added there
    // needs its word here, or the early return skips it.
    static constexpr const char* Labels[] = {"token", "receipt", "display", "user", "firebase"};
    if (std::none_of(std::begin(Labels), std::end(Labels),
                     [&](const char* label) { return lower.find(label) != std::string::npos; }))
        return text;
    return std::regex_replace(text, LabelledValue(), std::string("$1$2") + Masked);
}
