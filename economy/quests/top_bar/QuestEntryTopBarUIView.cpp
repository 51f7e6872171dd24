/*
 * Forwards slot state to an image and a fill bar that are held weakly, so a part that is absent or
 * already destroyed is skipped. SetParts supplies both parts and the two bar colours the other
 * setters draw with.
 */
#include "economy/quests/top_bar/QuestEntryTopBarUIView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/kit/fill_bars/ContinuousFillBarUI.h"

void QuestEntryTopBarUIView::SetParts(Engine::Image* iconImage, ContinuousFillBarUI* bar,
                                      Engine::Color onProgress, Engine::Color onCompleted) {
    icon = iconImage;
    fillBar = bar;
    onProgressColor = onProgress;
    onCompletedColor = onCompleted;
}

// Switches the whole slot object, not only its icon and bar.
void QuestEntryTopBarUIView::SetActive(bool active) {
    GetGameObject()->SetActive(active);
}

void QuestEntryTopBarUIView::SetCompleted(bool completed) {
    if (ContinuousFillBarUI* bar = fillBar.Get())
        bar->UpdateSliderColor(completed ? onCompletedColor : onProgressColor);
    // White leaves the sprite's own colours; only the alpha tells 1 from 0.5.
    if (Engine::Image* image = icon.Get())
        image->SetColor(completed ? Engine::Color(1, 1, 1, 1) : Engine::Color(1, 1, 1, 0.5f));
}

void QuestEntryTopBarUIView::SetFill(float current, float goal) {
    if (ContinuousFillBarUI* bar = fillBar.Get())
        bar->UpdateSlider(current, goal);
}

void QuestEntryTopBarUIView::SetIcon(const std::string& sprite) {
    if (Engine::Image* image = icon.Get())
        image->SetSprite(sprite);
}
