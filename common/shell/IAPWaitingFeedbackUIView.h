#pragma once

#include "common/shell/IIAPWaitingFeedbackUIView.h"
#include "engine/scene/Behaviour.h"

/// The purchase-waiting overlay as a scene component: shown by activating its object.
class IAPWaitingFeedbackUIView : public Engine::Behaviour, public IIAPWaitingFeedbackUIView {
public:
    void Show() override;
    void Hide() override;
};
