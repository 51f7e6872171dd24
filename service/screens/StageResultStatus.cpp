/*
 * Switches the parts of one status panel together and fills in its description's values, skipping
 * a part that is absent or already gone.
 */
#include "service/screens/StageResultStatus.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kit/localization/LocalizationParamsManager.h"

void StageResultStatus::SetEnable(bool enabled) const {
    if (auto* canvas = glow.Get())
        canvas->SetEnabled(enabled);
    if (auto* text = title.Get())
        text->SetEnabled(enabled);
    if (auto* image = companion.Get())
        image->SetEnabled(enabled);
    if (auto* text = description.Get())
        text->SetEnabled(enabled);
    // Stars and buttons are whole objects, so they go by activation, which takes their children
    // along.
    if (auto* object = stars.Get())
        object->SetActive(enabled);
    for (const auto& hand : hands) {
        if (auto* image = hand.Get())
            image->SetEnabled(enabled);
    }
    // Panels may share these buttons, so the old panel has to be switched off before the new one
    // is switched on.
    for (const auto& button : buttons) {
        if (auto* object = button.Get())
            object->SetActive(enabled);
    }
}

void StageResultStatus::SetDescription(int amountToComplete, const std::string& stageGoalType) const {
    LocalizationParamsManager* params = descriptionParamManager.Get();
    if (params == nullptr)
        return;
    params->SetParameterValue("ATC", std::to_string(amountToComplete));
    params->SetParameterValue("SGT", stageGoalType);
}
