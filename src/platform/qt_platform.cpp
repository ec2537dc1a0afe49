#include "platform/qt_platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QSettings>

namespace keturo::platform {

namespace {

QMessageBox::Icon iconFor(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsFor(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

} // namespace

std::unique_ptr<QMessageBox> QtDialogs::buildBox(QWidget* owner, const Message& message) {
    return std::make_unique<QMessageBox>(iconFor(message.icon), message.title, message.text,
                                         buttonsFor(message.buttons), owner);
}

bool QtDialogs::show(QWidget* owner, const Message& message) {
    const std::unique_ptr<QMessageBox> box = buildBox(owner, message);
    const int answer = box->exec();
    return answer == QMessageBox::Ok || answer == QMessageBox::Yes;
}

void QtDialogs::runModal(QWidget* screen) {
    if (screen == nullptr) {
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(screen)) {
        dialog->exec();
        return;
    }
    // A plain window: block its owner until it is closed or destroyed.
    QPointer<QWidget> guard(screen);
    screen->setWindowModality(Qt::ApplicationModal);
    screen->show();
    QEventLoop loop;
    QObject::connect(screen, &QObject::destroyed, &loop, &QEventLoop::quit);
    while (guard && guard->isVisible()) {
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
}

QtTranslations::QtTranslations(QString folder) : folder_(std::move(folder)) {}

QtTranslations::~QtTranslations() {
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
    }
}

QString QtTranslations::defaultFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool QtTranslations::use(QLocale::Language language) {
    if (language == inUse_) {
        return true;
    }
    // Removing a translator sends the LanguageChange event too: widgets fall back to English.
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    inUse_ = QLocale::English;
    if (language == QLocale::English) {
        return true;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                          folder_) ||
        !QCoreApplication::installTranslator(translator.get())) {
        return false;
    }
    translator_ = std::move(translator);
    inUse_ = language;
    return true;
}

bool QtSettingsStore::write(const QString& section, const QString& key, const QString& value) {
    QSettings settings(QStringLiteral("Keturo"), QStringLiteral("Keturo"));
    if (!settings.isWritable()) {
        return false;
    }
    settings.beginGroup(section);
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

std::optional<QString> QtSettingsStore::read(const QString& section, const QString& key) const {
    const QSettings settings(QStringLiteral("Keturo"), QStringLiteral("Keturo"));
    const QVariant value = settings.value(section + QLatin1Char('/') + key);
    if (settings.status() != QSettings::NoError || !value.isValid()) {
        return std::nullopt;
    }
    return value.toString();
}

QDateTime QtClock::now() const {
    return QDateTime::currentDateTime();
}

bool QtShell::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

bool QtShell::startProgram(const QString& path, const QStringList& arguments) {
    return QProcess::startDetached(path, arguments);
}

bool QtShell::fileExists(const QString& path) const {
    return QFileInfo::exists(path);
}

std::optional<QString> QtShell::configValue(const QString& key, const QString& name) const {
#ifdef Q_OS_WIN
    // The machine-wide part of the registry.
    QSettings store(QStringLiteral("HKEY_LOCAL_MACHINE\\") + key, QSettings::NativeFormat);
    const QVariant value = store.value(name);
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString();
#else
    // Other desktops keep no such store.
    Q_UNUSED(key)
    Q_UNUSED(name)
    return std::nullopt;
#endif
}

QString QtFileDialogs::openFile(QWidget* owner, const QString& title, const QString& folder,
                                const QString& filter) {
    return QFileDialog::getOpenFileName(owner, title, folder, filter);
}

QString QtFileDialogs::saveFile(QWidget* owner, const QString& title, const QString& suggestedPath,
                                const QString& filter) {
    return QFileDialog::getSaveFileName(owner, title, suggestedPath, filter);
}

std::optional<QString> QtTextQuestion::ask(QWidget* owner, const QString& title,
                                           const QString& label, const QString& initial) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(owner, title, label, QLineEdit::Normal, initial, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return text;
}

QtProgress::QtProgress() = default;
QtProgress::~QtProgress() = default;

void QtProgress::start(QWidget* owner, const QString& label, int maximum) {
    dialog_ = std::make_unique<QProgressDialog>(label, QString(), 0, maximum, owner);
    dialog_->setWindowTitle(QStringLiteral("Keturo"));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(500); // a short job shows nothing
    dialog_->setValue(0);
}

bool QtProgress::advance(int value) {
    if (!dialog_) {
        return true;
    }
    dialog_->setValue(value);
    QCoreApplication::processEvents();
    return !dialog_->wasCanceled();
}

void QtProgress::finish() {
    dialog_.reset();
}

} // namespace keturo::platform
