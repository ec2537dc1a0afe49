#pragma once
// What the program asks of the desktop: opening web addresses, starting a program, and looking
// up a configuration value and a file.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace keturo::platform {

class Shell {
public:
    virtual ~Shell() = default;
    // False when the desktop could not open the address.
    virtual bool openUrl(const QUrl& url) = 0;
    // False when the program could not be started.
    virtual bool startProgram(const QString& path, const QStringList& arguments) = 0;
    [[nodiscard]] virtual bool fileExists(const QString& path) const = 0;
    // A value of the machine's configuration store, or nothing when it is not there.
    [[nodiscard]] virtual std::optional<QString> configValue(const QString& key,
                                                             const QString& name) const = 0;
};

} // namespace keturo::platform
