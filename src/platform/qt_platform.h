#pragma once
// The real seams, on Qt.

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/list_dialogs.h"
#include "platform/settings_store.h"
#include "platform/shell.h"

#include <QLocale>
#include <QTranslator>
#include <memory>

class QMessageBox;
class QProgressDialog;

namespace keturo::platform {

class QtDialogs : public Dialogs {
public:
    bool show(QWidget* owner, const Message& message) override;
    void runModal(QWidget* screen) override;

    // The box `show` runs for `message`, built but not shown: its buttons carry Qt's own texts in
    // the language of the catalogue in use (QtTranslations).
    static std::unique_ptr<QMessageBox> buildBox(QWidget* owner, const Message& message);
};

// Qt's own catalogue of its texts (the standard buttons "&Yes"/"&No", the file and print
// dialogs), so that what Qt draws speaks the language of the screens. The catalogue comes from
// the system's Qt translations (qtbase_nl.qm of qt6-translations-l10n on Debian); English needs
// none, as Qt's texts are written in it.
class QtTranslations {
public:
    // `folder`: where the catalogues are; by default the Qt installation's translations path.
    explicit QtTranslations(QString folder = defaultFolder());
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Puts the catalogue of `language` in use and takes the one used before out; every widget is
    // told of the change. Returns false when the language has a catalogue and it could not be
    // loaded (Qt then speaks English).
    bool use(QLocale::Language language);
    // The language whose catalogue is in use; English when none is.
    [[nodiscard]] QLocale::Language inUse() const { return inUse_; }

    static QString defaultFolder();

private:
    QString folder_;
    std::unique_ptr<QTranslator> translator_;
    QLocale::Language inUse_ = QLocale::English;
};

// QSettings of organisation and application "Keturo": a per-user configuration file or the
// user's registry hive, whatever the platform keeps.
class QtSettingsStore : public SettingsStore {
public:
    bool write(const QString& section, const QString& key, const QString& value) override;
    [[nodiscard]] std::optional<QString> read(const QString& section,
                                              const QString& key) const override;
};

class QtClock : public Clock {
public:
    [[nodiscard]] QDateTime now() const override;
};

class QtShell : public Shell {
public:
    bool openUrl(const QUrl& url) override;
    bool startProgram(const QString& path, const QStringList& arguments) override;
    [[nodiscard]] bool fileExists(const QString& path) const override;
    [[nodiscard]] std::optional<QString> configValue(const QString& key,
                                                     const QString& name) const override;
};

// QFileDialog, QInputDialog and QProgressDialog.
class QtFileDialogs : public FileDialogs {
public:
    QString openFile(QWidget* owner, const QString& title, const QString& folder,
                     const QString& filter) override;
    QString saveFile(QWidget* owner, const QString& title, const QString& suggestedPath,
                     const QString& filter) override;
};

class QtTextQuestion : public TextQuestion {
public:
    std::optional<QString> ask(QWidget* owner, const QString& title, const QString& label,
                               const QString& initial) override;
};

class QtProgress : public Progress {
public:
    QtProgress();
    ~QtProgress() override;
    QtProgress(const QtProgress&) = delete;
    QtProgress& operator=(const QtProgress&) = delete;
    void start(QWidget* owner, const QString& label, int maximum) override;
    bool advance(int value) override;
    void finish() override;

private:
    std::unique_ptr<QProgressDialog> dialog_;
};

} // namespace keturo::platform
