/*
 * Builds the concrete bar controller and returns it as its interface, with ownership passing to
 * the caller.
 */
#include "ui/bottom_bar/BottomBarUIControllerFactory.h"

#include "ui/bottom_bar/BottomBarUIController.h"

std::unique_ptr<IBottomBarUIController> BottomBarUIControllerFactory::Create(IBottomBarModel& model,
                                                                             IBottomBarUIView& view) {
    return std::make_unique<BottomBarUIController>(model, view);
}
