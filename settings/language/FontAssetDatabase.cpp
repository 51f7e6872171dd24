/*
 * Finds a language's font by substring, so entry order matters: "pt" listed before "pt-BR" answers
 * for both.
 */
#include "settings/language/FontAssetDatabase.h"

#include "foundation/json/Json.h"

std::optional<std::string> FontAssetDatabase::GetByLanguageCode(const std::string& languageCode) const {
    for (const FontAssetDatabaseEntry& entry : database) {
        if (languageCode.find(entry.languageCode) != std::string::npos)
            return entry.font;
    }
    return std::nullopt;
}
