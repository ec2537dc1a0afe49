#pragma once
// The equipment list window, frmApparatenlijst (one class for both languages): a whole plant's
// items in a table, edited in place and determined at once. It builds itself and takes care of
// its rows; its files (ListFiles) and its exports (ListExports) are parts of their own, and the
// one list of the program and its way to the main screen are EquipmentLists'.

#include "models/equipment_list_model.h"
#include "platform/list_dialogs.h"
#include "widgets/app_state.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QDockWidget;
class QTableView;

namespace keturo::ui {

using listfile::ListEntry;
using models::EquipmentListModel;
using models::EquipmentListProxy;
using models::ListFilter;

class AssembliesView;
class ListExports;
class ListFiles;

struct ListSeams {
    platform::FileDialogs& files;
    platform::TextQuestion& question;
    platform::Progress& progress;
};

class EquipmentListWindow : public QMainWindow {
    Q_OBJECT
public:
    EquipmentListWindow(Language language, widgets::AppState& context, ListSeams seams,
                        QWidget* parent = nullptr);
    ~EquipmentListWindow() override;

    [[nodiscard]] Language language() const { return language_; }
    [[nodiscard]] EquipmentListModel& model() { return model_; }
    [[nodiscard]] EquipmentListProxy& proxy() { return proxy_; }
    [[nodiscard]] QTableView* table() const { return table_; }
    // The pane of the list's assemblies (View, Assemblies).
    [[nodiscard]] AssembliesView* assembliesView() const { return assemblies_; }
    [[nodiscard]] widgets::AppState& context() const { return context_; }
    [[nodiscard]] const ListSeams& seams() const { return seams_; }
    // The list's file ("" before it was opened or saved).
    [[nodiscard]] const QString& path() const;

    // Opens `path` in place of the list; false, with a message, when it cannot be read: the list
    // then stays as it was.
    bool openFile(const QString& path);
    // Saves the list to `path` (written aside, then renamed over it); false, with a message,
    // when it cannot be written: the file that was there stays as it was.
    bool saveFile(const QString& path);
    // Asks about unsaved changes; true when there are none or the user lets them go.
    bool mayDiscard();

    // The exports; false when the user cancelled or the file could not be written.
    bool exportClassified(const QString& path);
    bool exportRegister(const QString& path);
    bool exportReports(const QString& path);

    // Names the categories and modules as `edition` does, the columns fitted to them.
    void setEdition(DirectiveEdition edition);

    // Opening a row (double-click, Enter): the item goes to the main screen's wizard.
    std::function<void(const items::ItemSpec& spec)> openInWizard;
    // The rows (of the model) that are selected, in order.
    [[nodiscard]] std::vector<int> selectedRows() const;

    // A text of the window's language; a message to the user, with the title "Keturo".
    [[nodiscard]] QString text(const BiText& pair) const;
    void tell(const QString& message);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildTable(QWidget* client);
    void buildAssemblies();
    void buildMenus();
    void fitColumns();
    void addRow();
    void duplicateRows();
    // The fluid group of the current row from its fluid's data, through the dialog; Apply writes
    // the statements, TS, the flashpoint and the group into the row.
    void determineFluidGroup();
    void deleteRows();
    void openRow(const QModelIndex& index);

    Language language_;
    widgets::AppState& context_;
    ListSeams seams_;
    EquipmentListModel model_;
    EquipmentListProxy proxy_;
    QTableView* table_ = nullptr;
    QComboBox* cboFilter_ = nullptr;
    AssembliesView* assemblies_ = nullptr;
    QDockWidget* assembliesDock_ = nullptr;
    std::unique_ptr<ListFiles> files_;
    std::unique_ptr<ListExports> exports_;
};

} // namespace keturo::ui
