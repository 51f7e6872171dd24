/*
 * Gives a dish quest its description by filling the category's format with the product name and
 * the goal, after the constructor has turned away a tracker of another type.
 */
#include "economy/quests/model/OrderProductActiveQuestModel.h"

#include <fmt/format.h>

#include <utility>

#include "economy/quests/model/QuestCategoryIdExtensions.h"
#include "foundation/core/Exceptions.h"

namespace {
// Null passes through, since the model can exist without a tracker; a non-null tracker of another
// type throws before the base class receives it.
std::unique_ptr<IQuestTracker> Checked(std::unique_ptr<IQuestTracker> tracker) {
    if (tracker && dynamic_cast<ServeSpecificOrderProductTracker*>(tracker.get()) == nullptr)
        throw Quorvane::InvalidCastException("A dish quest needs a tracker that counts a dish.");
    return tracker;
}

std::string ProductName(OrderProductId id) {
    if (id == OrderProductId::Rotten)
        return "Rotten";
    return fmt::format("Product{0}", static_cast<int>(id));
}
}  // namespace

OrderProductActiveQuestModel::OrderProductActiveQuestModel(QuestMapSettings settings,
                                                           std::unique_ptr<IQuestTracker> tracker,
                                                           IRequirementTrackerFactory* requirements)
    : ActiveQuestModel(std::move(settings), Checked(std::move(tracker)), requirements),
      orderTracker(dynamic_cast<ServeSpecificOrderProductTracker*>(Tracker())) {}

std::string OrderProductActiveQuestModel::Description() const {
    std::optional<std::string> format = ToDescriptionString(CategoryId());
    if (!format || orderTracker == nullptr)
        return {};
    // The format is chosen at run time, hence fmt::runtime. A product id of 3 that is not Rotten
    // and a goal of 10 give "Serve Product3 10 times".
    return fmt::format(fmt::runtime(*format), ProductName(orderTracker->ProductId()), Goal());
}
