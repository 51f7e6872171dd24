#pragma once

#include <string>

#include "foundation/json/JsonRecord.h"

/// The shop icon of one store product.
struct IAPSpriteDatabaseEntry {
    /// The store product identifier.
    std::string id;
    /// The name of the icon's sprite.
    std::string sprite;

    const std::string& Id() const { return id; }
    const std::string& Sprite() const { return sprite; }

    VELMORA_JSON_RECORD(IAPSpriteDatabaseEntry, id, sprite)
};
