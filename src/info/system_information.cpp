#include "info/system_information.h"

#include <QDir>

namespace keturo::info {

namespace {

const QString kInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

} // namespace

QString storedValueText(unsigned type, const QByteArray& bytes) {
    switch (static_cast<StoredValueType>(type)) {
    case StoredValueType::String: {
        const qsizetype end = bytes.indexOf('\0');
        return QString::fromLocal8Bit(end < 0 ? bytes : bytes.left(end));
    }
    case StoredValueType::Number32: {
        // Little-endian; a shorter value counts its missing high bytes as zero.
        std::uint32_t number = 0;
        for (qsizetype index = std::min<qsizetype>(bytes.size(), 4) - 1; index >= 0; --index) {
            number = (number << 8U) | static_cast<std::uint8_t>(bytes.at(index));
        }
        return QString::number(number);
    }
    }
    return {};
}

SystemInfoRoute nativeSystemInfoRoute() {
#if defined(Q_OS_WIN)
    return SystemInfoRoute::Registry;
#elif defined(Q_OS_LINUX)
    return SystemInfoRoute::SearchPath;
#else
    return SystemInfoRoute::None;
#endif
}

std::optional<QString> findSystemInfoProgram(const platform::Shell& shell, SystemInfoRoute route,
                                             const QStringList& searchPath) {
    switch (route) {
    case SystemInfoRoute::Registry: {
        // The program's own entry is trusted as it stands; the shared-tools folder is checked.
        if (auto path = shell.configValue(kInfoKey, QStringLiteral("PATH"))) {
            return path;
        }
        if (const auto folder = shell.configValue(kLocationKey, QStringLiteral("MSINFO"))) {
            const QString candidate = *folder + QStringLiteral("\\MSINFO32.EXE");
            if (shell.fileExists(candidate)) {
                return candidate;
            }
        }
        return std::nullopt;
    }
    case SystemInfoRoute::SearchPath:
        for (const QString& program : kSystemInfoPrograms) {
            for (const QString& folder : searchPath) {
                const QString candidate = QDir(folder).filePath(program);
                if (!folder.isEmpty() && shell.fileExists(candidate)) {
                    return candidate;
                }
            }
        }
        return std::nullopt;
    case SystemInfoRoute::None:
        break;
    }
    return std::nullopt;
}

void startSystemInformation(platform::Shell& shell, platform::Dialogs& dialogs, QWidget* owner,
                            SystemInfoRoute route, const QStringList& searchPath) {
    const auto program = findSystemInfoProgram(shell, route, searchPath);
    if (program && shell.startProgram(*program, {})) {
        return;
    }
    dialogs.show(owner, platform::okMessage(QString::fromLatin1(kSystemInfoUnavailable)));
}

QStringList processSearchPath() {
    return qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
}

} // namespace keturo::info
