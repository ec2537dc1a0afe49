#include "print/ped_page.h"

#include "print/page_texts.h"
#include "widgets/qt_text.h"

namespace keturo::print {

namespace {

// Tables 1 to 5 have a volume V in litres, tables 6 to 9 (and anything else) a nominal size DN.
bool isVolumeTable(const QString& table) {
    return table.size() == 1 && table[0] >= QLatin1Char('1') && table[0] <= QLatin1Char('5');
}

int chartNumber(const QString& table) {
    if (table.size() == 1 && table[0] >= QLatin1Char('1') && table[0] <= QLatin1Char('9')) {
        return table[0].unicode() - u'0';
    }
    return 0;
}

std::optional<double> readNumber(const QString& text, const NumberFormat& format) {
    return parseLocaleNumber(text.toStdString(), format);
}

} // namespace

PedPage::PedPage(Language language) {
    content_.language = language;
}

QString PedPage::objectName() const {
    return language() == Language::Dutch ? QStringLiteral("frmPrint")
                                         : QStringLiteral("frmPrintEng2");
}

void PedPage::setAnswers(const QString& table, bool unstableGas, bool temperatureAbove350) {
    const Language lang = language();
    const auto answer = [lang](bool asked, bool yes) {
        if (!asked) {
            return textIn(texts::kNotApplicable, lang);
        }
        return textIn(yes ? texts::kYes : texts::kNo, lang);
    };
    const bool unstableAsked = table == QLatin1String("1") || table == QLatin1String("6");
    content_.unstableGasAnswer = answer(unstableAsked, unstableGas);
    content_.temperatureAnswer = answer(table == QLatin1String("7"), temperatureAbove350);
}

void PedPage::fill(const QString& description, const PrintInputs& inputs, const QString& date) {
    content_.description = description;
    content_.edition = inputs.edition;
    content_.table = inputs.table;
    content_.category = inputs.category;
    content_.modules = inputs.modules;
    content_.pressure = inputs.selectedPressure();
    content_.size = inputs.size;
    content_.product = inputs.product;
    content_.title = widgets::applicationTitle();
    content_.version = widgets::versionText();
    content_.date = date;

    const bool volume = isVolumeTable(inputs.table);
    content_.sizeCaption = volume ? QStringLiteral("Volume V") : QStringLiteral("Diameter DN");
    content_.sizeUnit = volume ? QStringLiteral("L") : QStringLiteral("mm");
    content_.productCaption = volume ? QStringLiteral("PS x V") : QStringLiteral("PS x DN");

    content_.exceptionShown = inputs.exceptionShown;

    content_.chartTable = chartNumber(inputs.table);
    content_.marker.reset();
    const auto ps = readNumber(inputs.selectedPressure(), inputs.numberFormat);
    const auto size = readNumber(inputs.size, inputs.numberFormat);
    if (content_.chartTable != 0 && ps && size && *size > 0) {
        content_.marker = markerPosition(*ps, *size);
    }
}

} // namespace keturo::print
