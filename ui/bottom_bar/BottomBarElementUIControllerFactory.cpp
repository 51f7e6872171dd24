/*
 * Builds a controller for one model and view; the caller owns it.
 */
#include "ui/bottom_bar/BottomBarElementUIControllerFactory.h"

std::unique_ptr<BottomBarElementUIController> BottomBarElementUIControllerFactory::Create(
    IBottomBarElementModel& model, IBottomBarElementUIView& view) {
    return std::make_unique<BottomBarElementUIController>(model, view);
}
