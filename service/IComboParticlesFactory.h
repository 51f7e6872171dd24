/*
 * An interface whose virtual destructor lets implementations be deleted through it.
 */
#pragma once

class IComboParticlesFactory {
public:
    virtual ~IComboParticlesFactory() = default;
};
