#pragma once
// The per-user settings store. The program only ever writes to it (the window placement).

#include <QString>

namespace keturo::platform {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Writes `value` under `key` in `section` of the application's settings. False when the
    // store could not be written; callers go on regardless.
    virtual bool write(const QString& section, const QString& key, const QString& value) = 0;
};

} // namespace keturo::platform
