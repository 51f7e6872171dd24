#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/localization/ILocalization.h"

namespace Platform {

/// The process's one localisation package, reached without wiring. Texts that live for the whole
/// process subscribe to OnLocalize here, so they may be created before a package is installed.
/// Header-only on purpose: code that only reads translations needs no link to the package's
/// implementation. Main thread only.
class LocalizationPackage {
public:
    /// Makes `package` the process's package (none for null) and raises OnLocalize, since every
    /// translation may differ from the previous package's.
    static void Install(std::unique_ptr<ILocalization> package) {
        State& state = GetState();
        if (state.package)
            state.package->OnLocalize().Remove(state.forwarding);
        state.package = std::move(package);
        state.forwarding = 0;
        if (state.package)
            state.forwarding = state.package->OnLocalize().Add([] { OnLocalize().Invoke(); });
        OnLocalize().Invoke();
    }

    /// The installed package, or null.
    static ILocalization* Current() { return GetState().package.get(); }

    /// The installed package's translation of the term; nothing without a package.
    static std::optional<std::string> Translate(const std::string& term,
                                                const TranslationOptions& options = {}) {
        ILocalization* package = Current();
        if (package == nullptr)
            return std::nullopt;
        return package->GetTranslation(term, options);
    }

    /// Raised after the installed package's language changed and after a package is installed.
    static Engine::Event<>& OnLocalize() {
        static Engine::Event<> event;
        return event;
    }

private:
    struct State {
        std::unique_ptr<ILocalization> package;
        Engine::EventToken forwarding = 0;
    };
    static State& GetState() {
        // Created after the event (Install touches the event first), so destroyed before it.
        OnLocalize();
        static State state;
        return state;
    }
};

}  // namespace Platform
