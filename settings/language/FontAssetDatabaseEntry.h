#pragma once

#include <string>

#include "foundation/json/JsonRecord.h"

/// One language's font: the language code it serves (a code containing it, "pt" serving "pt-BR") and
/// the font's name.
struct FontAssetDatabaseEntry {
    std::string languageCode;
    std::string font;
    VELMORA_JSON_RECORD(FontAssetDatabaseEntry, languageCode, font)
};
