#pragma once

#include "foundation/core/IDisposable.h"

class EnergyUIController;
class IBottomBarUIController;
class IMapModel;
class IBottomBarUIController;
class IMapUIView;
class StageManagerUIController;
class IRestaurantManagerUIController;
class ISagaBottomBarUIController;
class IUpgradeIndicatorUIModel;
class TopBarUIController;
class UpgradeIndicatorUIController;

/// The controllers of the saga map's screen, bound to the active gameplay map.
class ISagaMapUIController : public IDisposable {
public:
    /// The progress widget and the restaurants' upgrade buttons.
    virtual IRestaurantManagerUIController& RestaurantManager() const = 0;
    /// The energy counter and its popup; null when the screen has none.
    virtual ::EnergyUIController* EnergyController() const = 0;
    /// The active map's bottom bar; null before the first map is bound.
    virtual IBottomBarUIController* BottomBar() const = 0;
    virtual ISagaBottomBarUIController& SagaBottomBar() const = 0;
    /// The stage screens' controller: the pre-stage popup and the screens after a stage.
    virtual StageManagerUIController& StageManagerUI() const = 0;
    /// The top bar; null when the screen has none.
    virtual TopBarUIController* TopBar() const = 0;
    /// The upgrade arrows; null before CreateUpgradeIndicator.
    virtual UpgradeIndicatorUIController* UpgradeIndicator() const = 0;
    /// Makes the arrows' controller over the camera tracker's model.
    virtual void CreateUpgradeIndicator(IUpgradeIndicatorUIModel& model) = 0;
    /// Initialises the controllers, then follows the shop's visibility.
    virtual void Initialize() = 0;
    /// Ends a restaurant unlock.
    virtual void CompleteUnlock() = 0;
    /// Binds the screen to the active map: its bottom bar (null when it has none) is made here, the
    /// stage screens take its screens and its upgrade menu, and the widget follows its menu.
    virtual void UpdateActiveMap(IMapModel& mapModel, IMapUIView& mapUI,
                                 IBottomBarUIController* bottomBar) = 0;
};
