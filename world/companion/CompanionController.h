#pragma once

#include <string>

#include "foundation/core/IDisposable.h"
#include "world/companion/CompanionView.h"
#include "world/companion/ICompanionModel.h"

/// Binds the narrator's model to its bubble; the view stays off until the model first shows or hides.
class CompanionController final : public IDisposable {
public:
    /// Both must outlive the controller, or be released by Dispose first.
    CompanionController(ICompanionModel& model, CompanionView& view);
    ~CompanionController() override;
    CompanionController(const CompanionController&) = delete;
    CompanionController& operator=(const CompanionController&) = delete;
    /// Switches the view off and removes every listener.
    void Dispose() override;

private:
    void HandleDisplayChanged(bool showing);
    void HandleBlockInputChanged(bool enabled);
    void HandleCurrentTextChanged(const std::string& text);
    void HandleDialogueEndIndicatorChanged(bool enabled);
    void HandleMaxVisibleCharactersChanged(int count);
    void HandleBlockButtonClick();
    void HandleCompleteButtonClick();
    void DisableView();

    ICompanionModel& model;
    Engine::Weak<CompanionView> view;
    bool disposed = false;
};
