#include "ui/assemblies_view.h"

#include "listfile/assemblies.h"
#include "widgets/qt_text.h"

#include <QHeaderView>
#include <QTimer>
#include <array>

namespace keturo::ui {

using widgets::qs;

namespace {

struct ColumnText {
    BiText caption;
    BiText tip;
};

constexpr std::array<ColumnText, AssembliesView::ColumnCount> kColumns{{
    {{"Samenstel", "Assembly"}, {"De naam van het samenstel", "The assembly's name"}},
    {{"Items", "Items"}, {"De items van het samenstel", "The items of the assembly"}},
    {{"Integratie", "Integration"},
     {"De categorie van de integratie van de items: de hoogste van de items die geen "
      "veiligheidsappendage zijn; tussen haakjes de items van die categorie",
      "The category of the integration of the items: the highest of the items other than "
      "safety accessories; in brackets the items of that category"}},
    {{"Modules (integratie)", "Modules (integration)"},
     {"De modules van de integratie", "The modules of the integration"}},
    {{"Bescherming", "Protection"},
     {"De categorie van de bescherming tegen overschrijding van de toelaatbare bedrijfsgrenzen: "
      "de hoogste van de beschermde items; tussen haakjes de items van die categorie",
      "The category of the protection against exceeding the permissible operating limits: the "
      "highest of the items protected; in brackets the items of that category"}},
    {{"Modules (bescherming)", "Modules (protection)"},
     {"De modules van de bescherming", "The modules of the protection"}},
    {{"Beschermd", "Protected"},
     {"De items die de veiligheidsappendages beschermen",
      "The items the safety accessories protect"}},
    {{"Fout", "Error"},
     {"Waarom het samenstel geen uitkomst heeft", "Why the assembly has no result"}},
}};

QString tagList(const std::vector<std::string>& tags) {
    return qs(listfile::joinedTags(tags, ", "));
}

// "III (V-1, XV-1)": the part's category and the items of that category.
QString partText(const AssemblyPart& part, Language language, DirectiveEdition edition) {
    const QString category = qs(listfile::partCategory(part, language, edition));
    return part.deciding.empty() || category.isEmpty()
               ? category
               : QStringLiteral("%1 (%2)").arg(category, tagList(part.deciding));
}

} // namespace

AssembliesView::AssembliesView(Language language, const models::EquipmentListModel& model,
                               QWidget* parent)
    : QTreeWidget(parent), language_(language), model_(model), pending_(new QTimer(this)) {
    setObjectName(QStringLiteral("assembliesView"));
    setAccessibleName(qs(say(language, "Samenstellen", "Assemblies")));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setColumnCount(ColumnCount);
    auto* captions = new QTreeWidgetItem;
    for (int column = 0; column < ColumnCount; ++column) {
        captions->setText(column, qs(kColumns[column].caption.in(language)));
        captions->setToolTip(column, qs(kColumns[column].tip.in(language)));
    }
    setHeaderItem(captions);
    header()->setStretchLastSection(true);

    // The edits of one action (a fluid group applied writes four cells) are read once.
    pending_->setSingleShot(true);
    pending_->setInterval(0);
    connect(pending_, &QTimer::timeout, this, [this] {
        if (isVisible()) {
            refresh();
        } else {
            stale_ = true;
        }
    });
    connect(&model_, &QAbstractItemModel::dataChanged, this, &AssembliesView::schedule);
    connect(&model_, &QAbstractItemModel::rowsInserted, this, &AssembliesView::schedule);
    connect(&model_, &QAbstractItemModel::rowsRemoved, this, &AssembliesView::schedule);
    connect(&model_, &QAbstractItemModel::modelReset, this, &AssembliesView::schedule);
    connect(&model_, &QAbstractItemModel::layoutChanged, this, &AssembliesView::schedule);
}

void AssembliesView::schedule() {
    stale_ = true;
    pending_->start();
}

void AssembliesView::showEvent(QShowEvent* event) {
    QTreeWidget::showEvent(event);
    if (stale_) {
        refresh();
    }
}

void AssembliesView::refresh() {
    stale_ = false;
    pending_->stop();
    const listfile::EquipmentList& list = model_.list();
    // Only the rows that name an assembly are determined.
    listfile::AssemblyGatherer gatherer;
    for (std::size_t row = 0; row < list.size(); ++row) {
        const listfile::ListEntry& entry = list.entry(row);
        if (!entry.spec.assembly.empty()) {
            gatherer.add(entry.spec, list.outcome(row), list.language());
        }
    }
    const DirectiveEdition edition = list.edition();
    clear();
    for (const listfile::AssemblyRow& assembly : gatherer.assemblies()) {
        const AssemblyResult& result = assembly.result;
        auto* line = new QTreeWidgetItem(this);
        line->setText(NameColumn, qs(assembly.name));
        line->setText(ItemsColumn, tagList(assembly.tags));
        if (result.ok()) {
            line->setText(IntegrationColumn, partText(result.integration, language_, edition));
            line->setText(IntegrationModulesColumn,
                          qs(listfile::partModules(result.integration, language_, edition)));
            line->setText(ProtectionColumn, partText(result.protection, language_, edition));
            line->setText(ProtectionModulesColumn,
                          qs(listfile::partModules(result.protection, language_, edition)));
            line->setText(CoveredColumn, tagList(result.protection.covered));
        } else {
            line->setText(ErrorColumn, qs(assemblyErrorText(result, language_)));
        }
        // A long text is elided in its cell; its whole text is the cell's tooltip.
        for (int column = 0; column < ColumnCount; ++column) {
            line->setToolTip(column, line->text(column));
        }
    }
    for (int column = 0; column + 1 < ColumnCount; ++column) {
        resizeColumnToContents(column);
    }
}

} // namespace keturo::ui
