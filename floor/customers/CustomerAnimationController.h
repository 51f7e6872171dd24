#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

#include "floor/customers/ICustomerAnimationModel.h"
#include "floor/customers/ICustomerAnimationView.h"
#include "foundation/core/IDisposable.h"

/// Plays on a customer's view every clip its animation model asks for.
class CustomerAnimationController final : public IDisposable {
public:
    /// `viewLife`, when given, tells when the view has left the scene.
    CustomerAnimationController(ICustomerAnimationModel& model, ICustomerAnimationView* view,
                                std::shared_ptr<Engine::ObjectLife> viewLife = nullptr);
    ~CustomerAnimationController() override { Dispose(); }
    CustomerAnimationController(const CustomerAnimationController&) = delete;
    CustomerAnimationController& operator=(const CustomerAnimationController&) = delete;
    void Dispose() override;

private:
    void HandleAnimationChange(std::string clipName);

    ICustomerAnimationModel& model;
    ICustomerAnimationView* view;
    std::shared_ptr<Engine::ObjectLife> viewLife;
    bool subscribed = true;
};
