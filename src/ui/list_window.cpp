// The equipment list window: building it, its rows and its menus; its files and exports are
// parts of their own (list_files.cpp, list_exports.cpp).
#include "ui/list_window.h"

#include "ui/assemblies_view.h"
#include "ui/fluid_group_dialog.h"
#include "ui/list_exports.h"
#include "ui/list_files.h"
#include "widgets/qt_text.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace keturo::ui {

using widgets::qs;

namespace {

// The option columns are edited with a combo box of their choices, the others as text.
class ListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        const QStringList choices = index.data(EquipmentListModel::ChoicesRole).toStringList();
        if (choices.isEmpty()) {
            return QStyledItemDelegate::createEditor(parent, option, index);
        }
        auto* box = new QComboBox(parent);
        box->addItems(choices);
        // A choice taken is the edit: the row is classified again at once.
        connect(box, &QComboBox::activated, this, [this, box] {
            emit const_cast<ListDelegate*>(this)->commitData(box);
            emit const_cast<ListDelegate*>(this)->closeEditor(box);
        });
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            box->setCurrentText(index.data(Qt::EditRole).toString());
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            model->setData(index, box->currentText(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }
};

constexpr std::array<std::pair<ListFilter, BiText>, 5> kFilters{{
    {ListFilter::All, {"Alle items", "All items"}},
    {ListFilter::Errors, {"Alleen fouten", "Only errors"}},
    {ListFilter::CategoryIIIandIV, {"Alleen categorie III en IV", "Only category III and IV"}},
    {ListFilter::CategoryIV, {"Alleen categorie IV", "Only category IV"}},
    {ListFilter::KviCompulsory, {"Alleen KVI verplicht", "Only KVI compulsory"}},
}};

} // namespace

EquipmentListWindow::EquipmentListWindow(Language language, widgets::AppState& context,
                                         ListSeams seams, QWidget* parent)
    : QMainWindow(parent), language_(language), context_(context), seams_(seams),
      model_(language, context.numberFormat, context.edition()), proxy_(model_),
      files_(std::make_unique<ListFiles>(*this)),
      exports_(std::make_unique<ListExports>(*this, *files_)) {
    setObjectName(QStringLiteral("frmApparatenlijst"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    auto* filterRow = new QHBoxLayout;
    auto* filterLabel = new QLabel(text({"&Tonen:", "&Show:"}), client);
    cboFilter_ = new QComboBox(client);
    cboFilter_->setObjectName(QStringLiteral("cboFilter"));
    for (const auto& [filter, caption] : kFilters) {
        cboFilter_->addItem(text(caption), static_cast<int>(filter));
    }
    cboFilter_->setAccessibleName(text({"Tonen", "Show"}));
    filterLabel->setBuddy(cboFilter_);
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(cboFilter_);
    filterRow->addStretch();
    layout->addLayout(filterRow);

    buildTable(client);
    layout->addWidget(table_);
    setCentralWidget(client);
    buildAssemblies();

    connect(cboFilter_, &QComboBox::currentIndexChanged, this, [this](int index) {
        proxy_.setFilter(static_cast<ListFilter>(cboFilter_->itemData(index).toInt()));
    });
    connect(table_, &QTableView::activated, this, &EquipmentListWindow::openRow);
    connect(&model_, &EquipmentListModel::modifiedChanged, this, [this] { files_->updateTitle(); });
    buildMenus();
    files_->updateTitle();
    resize(1200, 600);
}

void EquipmentListWindow::buildTable(QWidget* client) {
    table_ = new QTableView(client);
    table_->setObjectName(QStringLiteral("tblApparaten"));
    table_->setAccessibleName(text({"Apparatenlijst", "Equipment list"}));
    table_->setModel(&proxy_);
    table_->setItemDelegate(new ListDelegate(table_));
    table_->setSortingEnabled(true);
    table_->sortByColumn(-1, Qt::AscendingOrder); // the file's order until a column is chosen
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // Every row has one line: the view needs no row measuring, which keeps 100,000 rows light.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    fitColumns();
}

void EquipmentListWindow::buildAssemblies() {
    // A pane below the table, hidden until the View menu shows it.
    assembliesDock_ = new QDockWidget(text({"Samenstellen", "Assemblies"}), this);
    assembliesDock_->setObjectName(QStringLiteral("dockAssemblies"));
    assembliesDock_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    assemblies_ = new AssembliesView(language_, model_, assembliesDock_);
    assembliesDock_->setWidget(assemblies_);
    addDockWidget(Qt::BottomDockWidgetArea, assembliesDock_);
    assembliesDock_->hide();
}

EquipmentListWindow::~EquipmentListWindow() = default;

void EquipmentListWindow::fitColumns() {
    // Each column as wide as its caption (with the sort mark) and the longest text it commonly
    // holds, measured with the fonts the view paints with; the sentences (the deciding rule, an
    // error) are elided, their whole text in the tooltip.
    QHeaderView* header = table_->horizontalHeader();
    const int grid = table_->showGrid() ? 1 : 0;
    // A text as the view's delegate measures a cell that shows it.
    QStyleOptionViewItem option;
    option.initFrom(table_->viewport());
    option.font = table_->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.features = QStyleOptionViewItem::HasDisplay;
    const auto cellWidth = [&](const QString& text) {
        option.text = text;
        return table_->style()
                   ->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), table_)
                   .width() +
               grid;
    };
    const int average = option.fontMetrics.averageCharWidth();
    for (int column = 0; column < EquipmentListModel::ColumnCount; ++column) {
        int width = header->sectionSizeHint(column);
        for (const QString& common : model_.commonTexts(column)) {
            width = std::max(width, cellWidth(common));
        }
        if (column == items::Tag) {
            width = std::max(width, cellWidth(QStringLiteral("0000-XX-000")));
        } else if (column == EquipmentListModel::RuleColumn) {
            width = std::max(width, average * 50);
        } else if (column == EquipmentListModel::ErrorColumn) {
            width = std::max(width, average * 45);
        }
        table_->setColumnWidth(column, width);
    }
}

void EquipmentListWindow::setEdition(DirectiveEdition edition) {
    model_.setEdition(edition);
    fitColumns(); // the module lists are named otherwise
}

QString EquipmentListWindow::text(const BiText& pair) const {
    return qs(pair.in(language_));
}

void EquipmentListWindow::tell(const QString& message) {
    context_.platform.dialogs.show(this, platform::okMessage(message));
}

const QString& EquipmentListWindow::path() const {
    return files_->path();
}

bool EquipmentListWindow::openFile(const QString& path) {
    return files_->open(path);
}

bool EquipmentListWindow::saveFile(const QString& path) {
    return files_->save(path);
}

bool EquipmentListWindow::mayDiscard() {
    return files_->mayDiscard();
}

bool EquipmentListWindow::exportClassified(const QString& path) {
    return exports_->classified(path);
}

bool EquipmentListWindow::exportRegister(const QString& path) {
    return exports_->register_(path);
}

bool EquipmentListWindow::exportReports(const QString& path) {
    return exports_->reports(path);
}

void EquipmentListWindow::buildMenus() {
    const auto addItem = [this](QMenu* menu, const char* name, const BiText& caption,
                                const QKeySequence& keys, auto&& action) {
        QAction* item = menu->addAction(text(caption));
        item->setObjectName(QString::fromLatin1(name));
        item->setShortcut(keys);
        connect(item, &QAction::triggered, this, action);
        return item;
    };
    QMenu* file = menuBar()->addMenu(text({"&Bestand", "&File"}));
    file->setObjectName(QStringLiteral("mnuFile"));
    addItem(file, "mnuOpen", {"&Openen…", "&Open…"}, QKeySequence::Open,
            [this] { files_->chooseAndOpen(); });
    QMenu* recent = file->addMenu(text({"&Recente bestanden", "&Recent files"}));
    recent->setObjectName(QStringLiteral("mnuRecent"));
    files_->attachRecentMenu(recent);
    addItem(file, "mnuSave", {"Op&slaan", "&Save"}, QKeySequence::Save,
            [this] { files_->saveOrChoose(); });
    addItem(file, "mnuSaveAs", {"Opslaan &als…", "Save &as…"}, QKeySequence::SaveAs,
            [this] { files_->chooseAndSave(); });
    file->addSeparator();
    addItem(file, "mnuExportCsv",
            {"&Ingedeelde lijst exporteren (CSV)…", "Export the &classified list (CSV)…"},
            QKeySequence(), [this] { exports_->chooseClassified(); });
    addItem(file, "mnuExportRegister",
            {"&Register exporteren (PDF)…", "Export the &register (PDF)…"}, QKeySequence(),
            [this] { exports_->chooseRegister(); });
    addItem(file, "mnuExportReports",
            {"Rapport van elk &item exporteren (PDF)…", "Export the report of every &item (PDF)…"},
            QKeySequence(), [this] { exports_->chooseReports(); });
    file->addSeparator();
    addItem(file, "mnuClose", {"&Sluiten", "&Close"}, QKeySequence::Close, [this] { close(); });

    QMenu* edit = menuBar()->addMenu(text({"Be&werken", "&Edit"}));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    addItem(edit, "mnuAddRow", {"Rij &toevoegen", "&Add row"}, QKeySequence(Qt::CTRL | Qt::Key_N),
            [this] { addRow(); });
    addItem(edit, "mnuDuplicate", {"Rij &dupliceren", "&Duplicate row"},
            QKeySequence(Qt::CTRL | Qt::Key_D), [this] { duplicateRows(); });
    addItem(edit, "mnuDelete", {"Rij &verwijderen", "De&lete row"},
            QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { deleteRows(); });
    edit->addSeparator();
    addItem(edit, "mnuOpenInWizard", {"In de &wizard openen", "Open in the &wizard"},
            QKeySequence(), [this] { openRow(table_->currentIndex()); });
    addItem(edit, "mnuFluidGroup", {"Stofgroep &bepalen…", "Determine fluid &group…"},
            QKeySequence(Qt::CTRL | Qt::Key_G), [this] { determineFluidGroup(); });

    QMenu* view = menuBar()->addMenu(text({"Be&eld", "&View"}));
    view->setObjectName(QStringLiteral("mnuView"));
    // The pane's own action: its check mark follows the pane, closed by its button too.
    QAction* assemblies = assembliesDock_->toggleViewAction();
    assemblies->setText(text({"&Samenstellen", "&Assemblies"}));
    assemblies->setObjectName(QStringLiteral("mnuAssemblies"));
    assemblies->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    view->addAction(assemblies);
    connect(assemblies, &QAction::toggled, this, [this](bool shown) {
        if (shown) {
            assemblies_->setFocus();
        }
    });
}

// ---- Rows --------------------------------------------------------------------------------------

std::vector<int> EquipmentListWindow::selectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
        rows.push_back(proxy_.mapToSource(index).row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void EquipmentListWindow::addRow() {
    items::ItemSpec spec;
    spec.record = items::blankRecord();
    spec.setPressure("0");
    spec.record.sizeText = "0";
    const int row = model_.addItem(spec);
    const QModelIndex shown = proxy_.mapFromSource(model_.index(row, items::Tag));
    if (shown.isValid()) {
        table_->setCurrentIndex(shown);
        table_->edit(shown);
    }
}

void EquipmentListWindow::duplicateRows() {
    const std::vector<int> rows = selectedRows();
    // From the bottom up, so that the rows above keep their places.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        model_.duplicateRow(*it);
    }
}

void EquipmentListWindow::deleteRows() {
    const std::vector<int> rows = selectedRows();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        model_.removeRows(*it, 1);
    }
}

void EquipmentListWindow::openRow(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    const int row = proxy_.mapToSource(index).row();
    const ListEntry& entry = model_.entry(row);
    // A row kept as the file wrote it is no item the wizard can take; nor is a number that reads
    // two ways in the list, which the main screen, reading numbers in the user's own way, would
    // read one way.
    const items::ItemOutcome item = model_.outcome(row);
    if (entry.unread || (item.error && item.error->kind == items::ItemErrorKind::AmbiguousNumber)) {
        tell(text({"Deze rij is geen item dat de wizard kan tonen: ",
                   "This row is not an item the wizard can show: "}) +
             qs(model_.errorText(row)));
        return;
    }
    // The wizard knows vessels, piping and fired equipment; it would show an accessory as a vessel.
    if (isAccessory(entry.spec.record.type)) {
        tell(text({"De wizard kent alleen drukvaten, leidingen en gestookte toestellen; een "
                   "appendage wordt in de lijst bepaald.",
                   "The wizard knows only vessels, piping and fired equipment; an accessory is "
                   "determined in the list."}));
        return;
    }
    if (openInWizard) {
        openInWizard(entry.spec);
    }
}

void EquipmentListWindow::determineFluidGroup() {
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid()) {
        tell(text({"Kies eerst een rij.", "Choose a row first."}));
        return;
    }
    const int row = proxy_.mapToSource(current).row();
    if (!model_.list().editable(static_cast<std::size_t>(row))) {
        tell(text({"Deze rij is geen item: ", "This row is not an item: "}) +
             qs(model_.errorText(row)));
        return;
    }
    const auto cell = [&](items::Column column) {
        return qs(model_.list().cell(static_cast<std::size_t>(row), column).value_or(""));
    };
    const auto choice =
        chooseFluidGroup(language_, context_, this,
                         {cell(items::Hazards), cell(items::Ts), cell(items::Flashpoint)});
    if (!choice) {
        return;
    }
    // The fluid's data, then the group they give, so that the row ends as one that agrees.
    const auto put = [&](int column, const QString& value) {
        model_.setData(model_.index(row, column), value, Qt::EditRole);
    };
    put(items::Hazards, choice->statements);
    put(items::Ts, choice->ts);
    put(items::Flashpoint, choice->flashpoint);
    put(items::Group,
        choice->group == FluidGroup::Dangerous ? QStringLiteral("1") : QStringLiteral("2"));
}

void EquipmentListWindow::closeEvent(QCloseEvent* event) {
    if (!files_->mayDiscard()) {
        event->ignore();
        return;
    }
    model_.setModified(false); // asked once: the program's closing does not ask again
    event->accept();
}

} // namespace keturo::ui
