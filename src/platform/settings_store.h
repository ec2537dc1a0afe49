#pragma once
// The per-user settings store: the window placement, and choices the program remembers between
// runs.

#include <QString>
#include <optional>

namespace keturo::platform {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Writes `value` under `key` in `section` of the application's settings. False when the
    // store could not be written; callers go on regardless.
    virtual bool write(const QString& section, const QString& key, const QString& value) = 0;
    // The value under `key` in `section`; nothing when it was never written or the store cannot
    // be read.
    [[nodiscard]] virtual std::optional<QString> read(const QString& section,
                                                      const QString& key) const = 0;
};

} // namespace keturo::platform
