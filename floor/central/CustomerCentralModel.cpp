/*
 * Runs the set of tables as one unit: it creates them through the factory, passes stage settings
 * and selections down to each one, and passes their events up. Initialize has to come before the
 * other calls have any effect, because they walk lists that are empty until then. Table events are
 * re-raised as the central's own, except a customer's assignment, which goes to the combo listener
 * with the table's position. Dispose undoes the subscriptions and destroys the tables.
 */
#include "floor/central/CustomerCentralModel.h"

#include "foundation/core/Exceptions.h"

CustomerCentralModel::CustomerCentralModel(IGameSpeedSettings& gameSpeedSettings,
                                           std::unique_ptr<const ICustomerCentralSettings> settings,
                                           std::unique_ptr<ITableModelFactory> tableFactory,
                                           IComboListener& comboListener)
    : gameSpeedSettings(gameSpeedSettings),
      settings(std::move(settings)),
      tableFactory(std::move(tableFactory)),
      comboListener(comboListener) {
    // The check reads the member, since the parameter of the same name was moved from and is null
    // by now.
    if (!this->settings)
        throw Quorvane::ArgumentNullException("settings");
    if (!this->tableFactory)
        throw Quorvane::ArgumentNullException("tableFactory");
    tables.reserve(static_cast<std::size_t>(this->settings->MaxTables()));
    tableRefs.reserve(tables.capacity());
}

CustomerCentralModel::~CustomerCentralModel() {
    Dispose();
}

void CustomerCentralModel::Initialize() {
    // An empty list is the only sign that tables are still to be made, so a call after Dispose
    // would make them anew.
    if (tables.empty())
        CreateTables();
}

void CustomerCentralModel::CreateTables() {
    for (int id = 0; id < settings->MaxTables(); ++id) {
        std::unique_ptr<ITableModel> table = tableFactory->Create(id, gameSpeedSettings);
        // The views place the table and hand it its positions and chairs before the central listens.
        tableCreated.Invoke(*table);
        table->OnInteracted().Add(this, &CustomerCentralModel::HandleTableInteracted);
        table->OnTableSizeMismatch().Add(this, &CustomerCentralModel::HandleTableSizeMismatch);
        table->OnOrderCollected().Add(this, &CustomerCentralModel::HandleOrderCollected);
        table->OnRewardCollected().Add(this, &CustomerCentralModel::HandleRewardCollected);
        table->OnCustomerAssigned().Add(this, &CustomerCentralModel::HandleCustomerAssigned);
        // The table joins the lists last, so a listener of tableCreated does not find it in
        // Tables() yet.
        tableRefs.push_back(table.get());
        tables.push_back(std::move(table));
    }
}

void CustomerCentralModel::UpdateTables(const std::vector<TableStageSettings>& tablesSettings) {
    for (std::size_t i = 0; i < tables.size(); ++i) {
        // Entries match tables by index. With five tables and three entries, tables 0 to 2 take
        // their entry's size and colour, while 3 and 4 get the minimum level and Neutral. Entries
        // beyond the last table are ignored.
        const bool listed = i < tablesSettings.size();
        ITableModel& table = *tables[i];
        table.SetCapacity(listed ? tablesSettings[i].Size() : settings->MinTableLevel());
        table.SetColor(listed ? tablesSettings[i].Color() : MatchColor::Neutral);
        // Runs after the capacity and colour are set, so the table initializes with this stage's
        // values.
        table.Initialize();
    }
}

void CustomerCentralModel::SelectCustomerGroup(const ICustomerGroupModel* group) {
    for (ITableModel* table : tableRefs)
        table->SelectCustomerGroup(group);
}

void CustomerCentralModel::SelectOrder(IOrderModel* order) {
    for (ITableModel* table : tableRefs)
        table->SelectOrder(order);
}

void CustomerCentralModel::SelectOrders(const std::vector<IOrderModel*>& orders) {
    for (ITableModel* table : tableRefs)
        table->SelectOrders(orders);
}

void CustomerCentralModel::CollectPayments() {
    for (ITableModel* table : tableRefs) {
        // The state is read table by table at its turn, so tables not awaiting payment are left
        // alone.
        if (table->State() == TableState::Payment)
            table->CollectPayment();
    }
}

void CustomerCentralModel::Clear() {
    for (ITableModel* table : tableRefs) {
        if (table->State() != TableState::NotBuilt)
            table->ResetTable();
    }
}

void CustomerCentralModel::Dispose() {
    for (const std::unique_ptr<ITableModel>& table : tables) {
        // The handlers come off before the table is disposed, so nothing it raises while shutting
        // down is passed on.
        table->OnInteracted().Remove(this, &CustomerCentralModel::HandleTableInteracted);
        table->OnTableSizeMismatch().Remove(this, &CustomerCentralModel::HandleTableSizeMismatch);
        table->OnOrderCollected().Remove(this, &CustomerCentralModel::HandleOrderCollected);
        table->OnRewardCollected().Remove(this, &CustomerCentralModel::HandleRewardCollected);
        table->OnCustomerAssigned().Remove(this, &CustomerCentralModel::HandleCustomerAssigned);
        table->Dispose();
    }
    // The raw pointers go before the tables they point to. With both lists empty, the destructor's
    // call after an explicit Dispose does nothing.
    tableRefs.clear();
    tables.clear();
}

ITableModel* CustomerCentralModel::GetTable(const ICustomerGroupModel& group) const {
    for (ITableModel* table : tableRefs) {
        // Groups are compared by address, not by content.
        if (table->ActiveCustomer() == &group)
            return table;
    }
    return nullptr;
}

void CustomerCentralModel::HandleTableInteracted(ITableModel& table) {
    tableInteracted.Invoke(table);
}

void CustomerCentralModel::HandleTableSizeMismatch(ITableModel& table) {
    tableSizeMismatch.Invoke(table);
}

void CustomerCentralModel::HandleOrderCollected() {
    tableOrderCollected.Invoke();
}

void CustomerCentralModel::HandleRewardCollected(int amount) {
    tableRewardCollected.Invoke(amount);
}

void CustomerCentralModel::HandleCustomerAssigned(ICustomerGroupModel& group, bool wasMatch) {
    // The event names only the group, so the table is found by its active customer. This works
    // only if the table has set that customer before raising the event; otherwise the listener
    // hears nothing.
    ITableModel* table = GetTable(group);
    if (table == nullptr)
        return;
    if (wasMatch)
        comboListener.OnMatchAssigned(table->Position());
    else
        comboListener.OnClientAssigned(table->Position());
}
