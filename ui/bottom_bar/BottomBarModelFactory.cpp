/*
 * Builds the concrete bar model and passes the panel list on by move.
 */
#include "ui/bottom_bar/BottomBarModelFactory.h"

#include <utility>

#include "ui/bottom_bar/BottomBarModel.h"

std::unique_ptr<IBottomBarModel> BottomBarModelFactory::Create(
    std::vector<IBottomBarElementModel*> elements) {
    return std::make_unique<BottomBarModel>(std::move(elements));
}
