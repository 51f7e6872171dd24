/*
 * Declares the model that holds the tables twice: once as owning pointers and once as the raw
 * pointers callers receive. Both lists are filled together and cleared together, so index i means
 * the same table in each. Callers subscribe to the central's events instead of to single tables,
 * and those interested in creation must do so before Initialize.
 */
#pragma once

#include <memory>
#include <vector>

#include "floor/IComboListener.h"
#include "floor/central/ICustomerCentralModel.h"
#include "floor/tables/ITableModelFactory.h"
#include "persistence/remote_config/interfaces/restaurant/ICustomerCentralSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IGameSpeedSettings.h"

/// Owns the map's tables for the life of the map's models.
class CustomerCentralModel final : public ICustomerCentralModel {
public:
    /// The speed settings and the listener must outlive the model.
    CustomerCentralModel(IGameSpeedSettings& gameSpeedSettings,
                         std::unique_ptr<const ICustomerCentralSettings> settings,
                         std::unique_ptr<ITableModelFactory> tableFactory, IComboListener& comboListener);
    ~CustomerCentralModel() override;
    // Tables hold subscriptions bound to this object's address, which a copy would not share.
    CustomerCentralModel(const CustomerCentralModel&) = delete;
    CustomerCentralModel& operator=(const CustomerCentralModel&) = delete;

    // The reference shows the live list, and its pointers are good only until Dispose.
    const std::vector<ITableModel*>& Tables() const override { return tableRefs; }
    int MaxTableLevel() const override { return settings->MaxTableLevel(); }
    Engine::Event<ITableModel&>& OnTableCreated() override { return tableCreated; }
    Engine::Event<ITableModel&>& OnTableInteracted() override { return tableInteracted; }
    Engine::Event<ITableModel&>& OnTableSizeMismatch() override { return tableSizeMismatch; }
    Engine::Event<>& OnTableOrderCollected() override { return tableOrderCollected; }
    Engine::Event<int>& OnTableRewardCollected() override { return tableRewardCollected; }

    /// Makes the tables once; a later call does nothing.
    void Initialize() override;
    // Entry i configures table i; a shorter list resets the remaining tables to defaults.
    void UpdateTables(const std::vector<TableStageSettings>& tablesSettings) override;
    void SelectCustomerGroup(const ICustomerGroupModel* group) override;
    void SelectOrder(IOrderModel* order) override;
    void SelectOrders(const std::vector<IOrderModel*>& orders) override;
    void CollectPayments() override;
    // Resets the built tables but keeps them and their subscriptions, unlike Dispose.
    void Clear() override;
    void Dispose() override;

private:
    void CreateTables();
    /// The first table, in id order, seating the group.
    ITableModel* GetTable(const ICustomerGroupModel& group) const;

    void HandleTableInteracted(ITableModel& table);
    void HandleTableSizeMismatch(ITableModel& table);
    void HandleOrderCollected();
    void HandleRewardCollected(int amount);
    // Finds the group's table and reports its position to the combo listener, as a match or as a
    // plain assignment.
    void HandleCustomerAssigned(ICustomerGroupModel& group, bool wasMatch);

    Engine::Event<ITableModel&> tableCreated;
    Engine::Event<ITableModel&> tableInteracted;
    Engine::Event<ITableModel&> tableSizeMismatch;
    Engine::Event<int> tableRewardCollected;
    Engine::Event<> tableOrderCollected;
    // Handed to the factory for each table created.
    IGameSpeedSettings& gameSpeedSettings;
    std::unique_ptr<const ICustomerCentralSettings> settings;
    std::unique_ptr<ITableModelFactory> tableFactory;
    IComboListener& comboListener;
    // Declared after the events and the factory, so it is destroyed before them.
    std::vector<std::unique_ptr<ITableModel>> tables;
    // The same tables, as the interface hands them out.
    std::vector<ITableModel*> tableRefs;
};
