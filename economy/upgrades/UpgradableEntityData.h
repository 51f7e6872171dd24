#pragma once

#include "economy/upgrades/IUpgradableEntityData.h"

/// The level contract over a saved record with a `Level` member (a dish's, an appliance's, a cook's or a
/// table's): reads and writes go to the record, so the save always holds the live level.
template <class TRecord>
class UpgradableEntityData final : public IUpgradableEntityData {
public:
    /// `record` must outlive the adapter.
    explicit UpgradableEntityData(TRecord& record) : record(record) {}
    int Level() const override { return record.Level; }
    void SetLevel(int level) override { record.Level = level; }

private:
    TRecord& record;
};
