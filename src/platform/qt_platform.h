#pragma once
// The real seams, on Qt.

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/settings_store.h"
#include "platform/shell.h"

namespace keturo::platform {

class QtDialogs : public Dialogs {
public:
    bool show(QWidget* owner, const Message& message) override;
    void runModal(QWidget* screen) override;
};

// QSettings of organisation and application "Keturo": a per-user configuration file or the
// user's registry hive, whatever the platform keeps.
class QtSettingsStore : public SettingsStore {
public:
    bool write(const QString& section, const QString& key, const QString& value) override;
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

} // namespace keturo::platform
