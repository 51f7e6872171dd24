#pragma once

namespace Quorvane::CanvasSorting {

/// One canvas layer and its place in the drawing order.
template <class T>
class BaseCanvasSortingOrderEntry {
public:
    BaseCanvasSortingOrderEntry() = default;
    BaseCanvasSortingOrderEntry(T id, int sortingOrder) : id(id), sortingOrder(sortingOrder) {}

    /// The layer.
    T Id() const { return id; }
    void SetId(T value) { id = value; }
    /// The sorting order its canvases and renderers get; higher draws on top.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

private:
    T id{};
    int sortingOrder = 0;
};

}  // namespace Quorvane::CanvasSorting
