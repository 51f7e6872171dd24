#pragma once

#include "foundation/data/ILocalizationProvider.h"

namespace Quorvane {

/// A provider that shows every term as it is.
class DummyLocalizationProvider : public ILocalizationProvider {
public:
    /// The one dummy provider, made on first use.
    static DummyLocalizationProvider& Instance();

    /// The term unchanged, whatever the options.
    std::string GetTranslation(const std::string& term, bool FixForRTL = true, int maxLineLengthForRTL = 0,
                               bool ignoreRTLnumbers = true, bool applyParameters = false,
                               const Engine::GameObject* localParametersRoot = nullptr,
                               const std::string& overrideLanguage = "") const override;
};

}  // namespace Quorvane
