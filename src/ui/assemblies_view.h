#pragma once
// The assemblies of the equipment list, a pane of the list window (one class for both
// languages): per assembly its name and items, the category and modules of the integration of its
// items and of the protection against exceeding the permissible operating limits (each with the
// items of that category, and the items the protection covers), or why it has none. It follows
// the list: a change of its rows is shown once the events of the change were handled, and only
// while the pane is shown (a hidden pane reads the list again when it is shown).

#include "engine/texts.h"
#include "models/equipment_list_model.h"

#include <QTreeWidget>

class QTimer;

namespace keturo::ui {

class AssembliesView : public QTreeWidget {
    Q_OBJECT
public:
    enum Column : int {
        NameColumn,
        ItemsColumn,
        IntegrationColumn, // the category, the items of that category in brackets
        IntegrationModulesColumn,
        ProtectionColumn, // likewise
        ProtectionModulesColumn,
        CoveredColumn, // the items the protection covers
        ErrorColumn,
        ColumnCount
    };

    AssembliesView(Language language, const models::EquipmentListModel& model,
                   QWidget* parent = nullptr);

    // Reads the list's assemblies now.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void schedule();

    Language language_;
    const models::EquipmentListModel& model_;
    QTimer* pending_ = nullptr;
    bool stale_ = true;
};

} // namespace keturo::ui
