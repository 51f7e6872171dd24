#pragma once

#include <string>

#include "foundation/json/JsonRecord.h"

namespace Quorvane {

/// A named text shipped as content.
struct TextAsset {
    std::string name;
    std::string text;
    VELMORA_JSON_RECORD(TextAsset, name, text)
};

}  // namespace Quorvane
