#pragma once

class CustomerParticleView;

/// Hands out the puffs of leaving customers.
class ICustomerParticleViewFactory {
public:
    virtual ~ICustomerParticleViewFactory() = default;
    /// A puff from the pool "CustomerParticleViewPool", or a new one when the pool is empty.
    virtual CustomerParticleView& Create() = 0;
};
