#pragma once

/// The saved level of one upgradable entity.
class IUpgradableEntityData {
public:
    virtual ~IUpgradableEntityData() = default;
    virtual int Level() const = 0;
    virtual void SetLevel(int level) = 0;
};
