#pragma once

#include <QDateTime>

namespace keturo::platform {

class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual QDateTime now() const = 0;
};

} // namespace keturo::platform
