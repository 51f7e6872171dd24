/*
 * Builds the upgrade menu's pieces: a model, a screen made lazily and a controller. The factories
 * hand out the screen and the controller through their interfaces, while the model is constructed
 * directly. The pieces are not linked to each other here; what they share is the journal, where
 * the order of their creation and disposal can be read.
 */
#include "app/standins/FloorStandIns.h"

#include <algorithm>

#include "app/journal/StartupJournal.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "floor/ITableModel.h"
#include "foundation/routines/Yielder.h"

namespace StandIns {

namespace {

void Record(const char* step) {
    StartupJournal::Record(step);
}

// Controllers made by factories.

template <class Interface>
class Controller : public Interface {
public:
    // The parameter hides the field and has already been moved from, so the journal must be given
    // this->name.
    explicit Controller(std::string name) : name(std::move(name)) { StartupJournal::Record(this->name); }
    // For the upgrade controller this records "UpgradeManagerUIController.Dispose".
    void Dispose() override { StartupJournal::Record(name + ".Dispose"); }

private:
    std::string name;
};

class UpgradeManagerUIController final : public Controller<IUpgradeManagerUIController> {
public:
    UpgradeManagerUIController() : Controller("UpgradeManagerUIController") {}
};

// The menu's screen, made under the parent on first use.
class LazyUpgradeManagerUIView final : public Quorvane::Lazy::ILazy<IUpgradeManagerUIView> {
public:
    explicit LazyUpgradeManagerUIView(Engine::Transform* parent) : parent(parent) {}
    bool IsValueCreated() const override { return view.Get() != nullptr; }
    IUpgradeManagerUIView& Value() const override {
        // The test is on the weak reference, not on a first-call flag, so a new screen is made
        // whenever the reference reads null.
        if (view.Get() == nullptr) {
            auto* go = Engine::GameObject::Create("UpgradeManagerUIView", parent.Get());
            view = go->AddComponent<UpgradeManagerUIView>();
        }
        return *view.Get();
    }

private:
    Engine::Weak<Engine::Transform> parent;
    // Mutable because the const Value() stores the screen here; the scene object, not this
    // wrapper, holds the component.
    mutable Engine::Weak<UpgradeManagerUIView> view;
};

}  // namespace

// The upgrade menu

UpgradableEntityInfoFactory::UpgradableEntityInfoFactory(const CustomerCentralVisualDatabase&,
                                                         const OrderProductVisualDatabase*) {
    Record("UpgradableEntityInfoFactory");
}

// Only the wallet and the analytics are kept, neither of them owned, so the wallet must outlive
// the model.
UpgradeManagerModel::UpgradeManagerModel(IUpgradableEntityManagerModel&,
                                         ISoftCurrencyWalletModel& softCurrencyWallet,
                                         IUpgradableEntityInfoFactory&, IAnalyticsManager* analyticsManager,
                                         IPopupManagerModel&, ISoundEffectsModel&)
    : softCurrencyWallet(softCurrencyWallet), analyticsManager(analyticsManager) {
    Record("UpgradeManagerModel");
}

void UpgradeManagerModel::Initialize(MapId) {
    Record("UpgradeManagerModel.Initialize");
}

void UpgradeManagerModel::Dispose() {
    Record("UpgradeManagerModel.Dispose");
}

std::shared_ptr<Quorvane::Lazy::ILazy<IUpgradeManagerUIView>> UpgradeManagerUIViewFactory::CreateLazy(
    Engine::Transform* parent) {
    return std::make_shared<LazyUpgradeManagerUIView>(parent);
}

// The lazy view is not asked for its value, so creating the controller does not create the screen.
std::unique_ptr<IUpgradeManagerUIController> UpgradeManagerUIControllerFactory::Create(
    IUpgradeManagerModel&, Quorvane::Lazy::ILazy<IUpgradeManagerUIView>&) {
    return std::make_unique<UpgradeManagerUIController>();
}

}  // namespace StandIns
