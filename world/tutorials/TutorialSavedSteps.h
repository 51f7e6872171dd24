#pragma once

#include <vector>

#include "world/tutorials/ITutorialData.h"

/// The steps of the session record's "tutorial", which must outlive this view of them.
class TutorialSavedSteps final : public ITutorialData {
public:
    explicit TutorialSavedSteps(TutorialData& record) : record(record) {}

    std::vector<TutorialStepData>& Steps() override { return record.Steps; }
    void CompleteAll() override;
    void Fill(const std::vector<TutorialStepSettings>& stepSettings) override;
    bool IsEmpty() const override { return record.Steps.empty(); }
    void ResetAll() override;
    void ResetLast() override;

private:
    TutorialData& record;
};
