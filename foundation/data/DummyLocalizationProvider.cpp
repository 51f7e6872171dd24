/*
 * Stands in for a real translation source by handing each term back as its own text. The options
 * are left unnamed because none affects the result.
 */
#include "foundation/data/DummyLocalizationProvider.h"

namespace Quorvane {

DummyLocalizationProvider& DummyLocalizationProvider::Instance() {
    static DummyLocalizationProvider instance;
    return instance;
}

std::string DummyLocalizationProvider::GetTranslation(const std::string& term, bool, int, bool, bool,
                                                      const Engine::GameObject*, const std::string&) const {
    return term;
}

}  // namespace Quorvane
