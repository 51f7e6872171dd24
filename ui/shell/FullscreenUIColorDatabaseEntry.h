/*
 * Holds one theme as plain data that is read from JSON and handed out through getters. Each colour
 * appears three times, as a field, a getter and a JSON entry, and a new colour needs all three.
 * The getters return copies, so changing a result leaves the entry as it was.
 */
#pragma once

#include "engine/math/Vector.h"
#include "foundation/json/JsonRecord.h"
#include "ui/controls/ColorJsonConverter.h"
#include "ui/shell/FullscreenUIColors.h"

/// The colours of one full-screen theme; every colour is white unless the asset says otherwise.
struct FullscreenUIColorDatabaseEntry {
    FullscreenUIColors id = FullscreenUIColors::DarkOrange;
    Engine::Color activeTabColor = Engine::Color::White();
    Engine::Color inactiveTabColor = Engine::Color::White();
    // ColoredFullscreenUI does not use the two selection colours; its SetColor passes on the other
    // five.
    Engine::Color unlockedSelection = Engine::Color::White();
    Engine::Color lockedSelection = Engine::Color::White();
    Engine::Color fontColor = Engine::Color::White();
    Engine::Color backgroundColor = Engine::Color::White();
    Engine::Color patternColor = Engine::Color::White();

    FullscreenUIColors Id() const { return id; }
    Engine::Color ActiveTabColor() const { return activeTabColor; }
    Engine::Color InactiveTabColor() const { return inactiveTabColor; }
    Engine::Color UnlockedSelection() const { return unlockedSelection; }
    Engine::Color LockedSelection() const { return lockedSelection; }
    Engine::Color FontColor() const { return fontColor; }
    Engine::Color BackgroundColor() const { return backgroundColor; }
    Engine::Color PatternColor() const { return patternColor; }

    // The white defaults repeat the field initialisers and must match them, or an entry built in
    // code would differ from one read from an asset that omits the colour. The id is listed
    // without such a default.
    VELMORA_JSON_RECORD_FIELDS(FullscreenUIColorDatabaseEntry, VELMORA_JSON_FIELD(id),
                               VELMORA_JSON_FIELD_DEFAULT(activeTabColor, Engine::Color::White()),
                               VELMORA_JSON_FIELD_DEFAULT(inactiveTabColor, Engine::Color::White()),
                               VELMORA_JSON_FIELD_DEFAULT(unlockedSelection, Engine::Color::White()),
                               VELMORA_JSON_FIELD_DEFAULT(lockedSelection, Engine::Color::White()),
                               VELMORA_JSON_FIELD_DEFAULT(fontColor, Engine::Color::White()),
                               VELMORA_JSON_FIELD_DEFAULT(backgroundColor, Engine::Color::White()),
                               VELMORA_JSON_FIELD_DEFAULT(patternColor, Engine::Color::White()))
};
