#pragma once

#include "ui/bottom_bar/IBottomBarElementModel.h"

/// A bar slot for a panel this build does not have: never interactable, always locked, never opens.
class IBottomElementPlaceholderModel : public virtual IBottomBarElementModel {};
