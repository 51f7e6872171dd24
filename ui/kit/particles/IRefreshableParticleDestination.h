#pragma once

/// A particle system that resolves its landing point lazily and can be made to resolve it again.
class IRefreshableParticleDestination {
public:
    virtual ~IRefreshableParticleDestination() = default;
    /// Forgets the cached landing point; the next burst resolves it again.
    virtual void RefreshDestination() = 0;
};
