/*
 * Holds the three colours belonging to one key, in a form that is stored as JSON and read through
 * getters that return copies.
 */
#pragma once

#include "engine/math/Vector.h"
#include "foundation/json/JsonRecord.h"
#include "ui/controls/ButtonColors.h"
#include "ui/controls/ColorJsonConverter.h"

/// One colour set.
struct ButtonColorDatabaseEntry {
    // An entry left without a key counts as Green and can be found as such.
    ButtonColors key = ButtonColors::Green;
    Engine::Color backgroundColor;
    Engine::Color outlineColor;
    Engine::Color fontColor;

    ButtonColors Key() const { return key; }
    Engine::Color BackgroundColor() const { return backgroundColor; }
    Engine::Color OutlineColor() const { return outlineColor; }
    Engine::Color FontColor() const { return fontColor; }

    VELMORA_JSON_RECORD(ButtonColorDatabaseEntry, key, backgroundColor, outlineColor, fontColor)
};
