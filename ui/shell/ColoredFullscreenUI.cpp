/*
 * Looks up a theme's colours and hands them to the background, the pattern and the tab strip. The
 * parts are weak handles, and one that is unset or destroyed is skipped.
 */
#include "ui/shell/ColoredFullscreenUI.h"

#include "engine/core/Exceptions.h"
#include "ui/shell/FullscreenUIColorDatabase.h"

void ColoredFullscreenUI::SetParts(Engine::Image* backgroundImage, Engine::Image* patternImage,
                                   TabSelectionUI* tabStrip) {
    background = backgroundImage;
    pattern = patternImage;
    tabs = tabStrip;
}

void ColoredFullscreenUI::SetColor(FullscreenUIColors color) {
    const FullscreenUIColorDatabase* database = FullscreenUIColorDatabase::Instance();
    if (database == nullptr)
        throw Engine::InvalidOperationException("The asset " + FullscreenUIColorDatabase::ResourcesPath() +
                                                " is missing");
    // Both failures, a missing asset and a missing theme, throw before anything is painted, so the
    // screen keeps its former colours instead of a mix.
    const FullscreenUIColorDatabaseEntry& entry = database->GetById(color);
    if (Engine::Image* image = background.Get())
        image->SetColor(entry.BackgroundColor());
    if (Engine::Image* image = pattern.Get())
        image->SetColor(entry.PatternColor());
    if (TabSelectionUI* strip = tabs.Get())
        strip->SetColors(entry.ActiveTabColor(), entry.InactiveTabColor(), entry.FontColor());
}

void ColoredFullscreenUI::SetTabsInteractable(bool interactable) {
    if (TabSelectionUI* strip = tabs.Get())
        strip->SetInteractable(interactable);
}
