#pragma once
// Starting the desktop's system-information program from the version screens, and the decoding
// of a value read from the machine's configuration store.

#include "platform/dialogs.h"
#include "platform/shell.h"

#include <QByteArray>
#include <QStringList>
#include <optional>

class QWidget;

namespace keturo::info {

// Kinds of stored configuration values the program reads.
enum class StoredValueType : unsigned { String = 1, Number32 = 4 };

// The text of a stored value as it comes from the store: a string is cut at its first zero byte;
// a 32-bit number is its four bytes read little-endian, written in decimal ("0A 01 00 00" is
// "266"); any other type gives an empty text.
QString storedValueText(unsigned type, const QByteArray& bytes);

// How the system-information program is found.
enum class SystemInfoRoute {
    Registry,   // Windows: the locations the configuration store names
    SearchPath, // the programs below, looked up in the folders of the PATH
    None,       // no such program on this platform
};
SystemInfoRoute nativeSystemInfoRoute();

// Programs that show the system's information on Linux desktops, in order of preference.
inline const QStringList kSystemInfoPrograms{
    QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
    QStringLiteral("gnome-system-monitor")};

inline constexpr const char* kSystemInfoUnavailable =
    "System Information Is Unavailable At This Time";

// The path of the system-information program, or nothing. `searchPath` holds the folders
// of the PATH (used by the SearchPath route only).
std::optional<QString> findSystemInfoProgram(const platform::Shell& shell, SystemInfoRoute route,
                                             const QStringList& searchPath);

// Starts the program; when it cannot be found or started, tells the user so (owned by `owner`).
void startSystemInformation(platform::Shell& shell, platform::Dialogs& dialogs, QWidget* owner,
                            SystemInfoRoute route, const QStringList& searchPath);

// The folders of this process's PATH.
QStringList processSearchPath();

} // namespace keturo::info
