#include "kvi/refinement_dialog.h"

#include "widgets/look.h"
#include "widgets/qt_text.h"
#include "widgets/screen_catalogue.h"
#include "widgets/twips.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace keturo::kvi {

using widgets::qs;
namespace {

constexpr BiText kTitle{"Stofgroep bepaling voor KVI", "Refine group for KVI"};
constexpr BiText kExplanation{
    "\r\n"
    " Als aanvulling bij een Keuring voor Ingebruikneming (KVI) voor drukapparatuur "
    "geinstalleerd\r\n"
    " in Nederland, worden de stofgroepen 1 en 2 (zoals vemeld in Artikel 9 van de PED) \r\n"
    " onderverdeeld in 2 subgroepen.\r\n",
    "\r\n"
    " In addition to a \"Keuring voor Ingebruikneming (KVI)\", both phase groups 1 and 2 "
    "(referred \r\n"
    " to in Article 9 of the PED) will be divided into 2 sub groups.\r\n"
    " (Only applicable for pressure equipment installed in The Netherlands)\r\n"};
constexpr BiText kClassifiedAs{"Stofgroep van uw drukapparatuur is geclassificeerd als stofgroep",
                               "Group of your pressure equipment has been classified in group"};
constexpr BiText kRefineAs{"Verfijn uw stofgroep voor KVI als volgt:",
                           "Please, refine the group of your medium for KVI:"};
constexpr BiText kAsterisk{"(*) klik hier voor", "(*) click here for"};
const QString kExplain = QStringLiteral("Toelichting");
const QString kExplainTip = QStringLiteral("Klik hier voor een toelichting");

} // namespace

QString RefinementDialog::screenName(Language language) {
    return language == Language::Dutch ? QStringLiteral("frmStofgroepKVI")
                                       : QStringLiteral("frmStofgroepKVIEng");
}

RefinementDialog::RefinementDialog(Language language, int pedTable, bool group1,
                                   widgets::ScreenOpener& opener,
                                   std::function<void(KviClass)> confirmed, QWidget* owner)
    : QDialog(owner), confirmed_(std::move(confirmed)) {
    setObjectName(screenName(language));
    setWindowTitle(qs(kTitle.in(language)));
    setModal(true);
    setFixedSize(widgets::px(9225), widgets::px(4470));
    setFont(widgets::screenFont(widgets::kArial, 8.25));

    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("Text1"));
    text->setReadOnly(true);
    text->setFrameShape(QFrame::NoFrame);
    text->setFont(widgets::screenFont(widgets::kArial, 8.25, widgets::Italic));
    // The stored text keeps its CR LF line ends; the widget shows them as line breaks.
    text->setPlainText(qs(kExplanation.in(language)).remove(QLatin1Char('\r')));
    text->setProperty("storedText", qs(kExplanation.in(language)));
    text->setFocusPolicy(Qt::NoFocus);
    widgets::placeTwips(text, 120, 60, 9000, 1260);

    auto* classified =
        widgets::makeLabel(this, QStringLiteral("Label3"), qs(kClassifiedAs.in(language)));
    widgets::placeTwips(classified, 240, 1500, 5700, 285);
    auto* group = widgets::makeLabel(this, QStringLiteral("lblStofgroep"),
                                     group1 ? QStringLiteral("1") : QStringLiteral("2"));
    group->setFont(widgets::screenFont(widgets::kArial, 8.25, widgets::Bold));
    widgets::placeTwips(group, 6000, 1500, 400, 285);
    auto* refine = widgets::makeLabel(this, QStringLiteral("Label1"), qs(kRefineAs.in(language)));
    widgets::placeTwips(refine, 240, 2160, 6000, 285);

    // The captions come from the family of the PED table; table 5 never gets here.
    const auto options =
        refinementOptionsFor(pedTable).value_or(RefinementOptions{BiText{}, BiText{}, false});
    optA_ = new QRadioButton(qs(options.classA.in(language)), this);
    optA_->setObjectName(QStringLiteral("optStofgroepKVIa"));
    widgets::placeTwips(optA_, 360, 2670, 8700, 345);
    optA_->setChecked(true);
    optB_ = new QRadioButton(qs(options.classB.in(language)), this);
    optB_->setObjectName(QStringLiteral("optStofgroepKVIb"));
    widgets::placeTwips(optB_, 360, 3090, 8700, 345);

    auto* asterisk =
        widgets::makeLabel(this, QStringLiteral("lblSterretje"), qs(kAsterisk.in(language)));
    widgets::placeTwips(asterisk, 360, 3840, 1500, 285);
    auto* brzo =
        widgets::makeHelpButton(this, QStringLiteral("cmdHelpBRZO"), kExplain, kExplainTip);
    widgets::placeTwips(brzo, 1920, 3810, 945, 300);
    asterisk->setVisible(options.brzoExplanation);
    brzo->setVisible(options.brzoExplanation);
    connect(brzo, &QPushButton::clicked, this,
            [this, &opener] { opener.openModal("frmHelpBRZO", this); });

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setAccessibleName(QStringLiteral("OK"));
    ok->setDefault(true);
    widgets::placeTwips(ok, 7680, 3840, 1215, 435);
    connect(ok, &QPushButton::clicked, this, &RefinementDialog::confirm);
    optA_->setFocus();
}

void RefinementDialog::confirm() {
    const KviClass chosen = optB_->isChecked() ? KviClass::B : KviClass::A;
    if (confirmed_) {
        confirmed_(chosen);
    }
    accept();
}

} // namespace keturo::kvi
