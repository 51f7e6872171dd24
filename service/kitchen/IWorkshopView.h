#pragma once

class IOrderQueueView;
class IWorkerManagerView;

/// The kitchen in the scene: its ticket board and its stove places.
class IWorkshopView {
public:
    virtual ~IWorkshopView() = default;
    /// The ticket board; null when the scene lacks it.
    virtual IOrderQueueView* OrderQueueView() const = 0;
    /// The stove places; null when the scene lacks them.
    virtual IWorkerManagerView* WorkerManagerView() const = 0;
};
