#pragma once

#include <string>

/// One slot of the quest widget: the quest's icon and its progress bar.
class IQuestEntryTopBarUIView {
public:
    virtual ~IQuestEntryTopBarUIView() = default;
    virtual void SetActive(bool active) = 0;
    /// The completed bar colour and an opaque icon, or the progress colour and a half-transparent icon.
    virtual void SetCompleted(bool completed) = 0;
    virtual void SetFill(float current, float goal) = 0;
    virtual void SetIcon(const std::string& sprite) = 0;
};
