#pragma once
// A main or KVI screen: loading registers it, closing it closes every screen loaded after the
// oldest one and, for a KVI screen, leaves the window placement in the settings store.

#include "platform/settings_store.h"
#include "widgets/screen_registry.h"

#include <QMainWindow>

namespace keturo::widgets {

class ClosingWindow : public QMainWindow {
    Q_OBJECT
public:
    enum class Kind { Main, Kvi };

    ClosingWindow(Kind kind, ScreenRegistry& registry, platform::SettingsStore& settings,
                  QWidget* parent = nullptr);

    [[nodiscard]] Kind kind() const { return kind_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Kind kind_;
    ScreenRegistry& registry_;
    platform::SettingsStore& settings_;
};

} // namespace keturo::widgets
