#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/startup/ApplicationSession.h"
#include "platform/analytics/AnalyticsRecorder.h"

/// The analytics events the Firebase service received, each parameter as its text.
class SentEvents {
public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> params;
        /// The parameter's text, empty when absent.
        std::string operator[](const std::string& key) const {
            auto found = params.find(key);
            return found != params.end() ? found->second : std::string();
        }
    };

    /// Every event received since the process started or the capture was last cleared.
    static std::vector<Event> All() {
        std::vector<Event> events;
        for (const auto& recorded : ApplicationSession::AnalyticsSinks().Firebase->Captured()) {
            Event event{recorded.Name, {}};
            for (const auto& [key, value] : recorded.Params)
                event.params[key] = Text(value);
            events.push_back(std::move(event));
        }
        return events;
    }
    /// The events of that name, oldest first.
    static std::vector<Event> Named(const std::string& name) {
        std::vector<Event> named;
        for (Event& event : All()) {
            if (event.name == name)
                named.push_back(std::move(event));
        }
        return named;
    }
    /// The names of the tutorials' events ("tuto…"), oldest first.
    static std::vector<std::string> TutorialNames() {
        std::vector<std::string> names;
        for (const Event& event : All()) {
            if (event.name.rfind("tuto", 0) == 0)
                names.push_back(event.name);
        }
        return names;
    }
    static void Clear() { ApplicationSession::AnalyticsSinks().Firebase->ClearCapture(); }

private:
    static std::string Text(const Platform::Analytics::Value& value) {
        return std::visit(
            [](const auto& v) -> std::string {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string>)
                    return v;
                else if constexpr (std::is_same_v<T, bool>)
                    return v ? "true" : "false";
                else
                    return std::to_string(v);
            },
            value);
    }
};
