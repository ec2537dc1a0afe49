#include "platform/fakes/fake_platform.h"

#include <QAbstractButton>
#include <QWidget>

namespace keturo::platform {

bool FakeDialogs::show(QWidget* /*owner*/, const Message& message) {
    ShownMessage shown{message, false, !script_.empty()};
    if (shown.expected) {
        shown.answer = script_.front();
        script_.pop_front();
    }
    messages_.push_back(shown);
    return shown.answer;
}

void FakeDialogs::runModal(QWidget* screen) {
    if (screen == nullptr) {
        return;
    }
    const QWidget* owner = screen->parentWidget();
    const auto* close = screen->findChild<QAbstractButton*>(QStringLiteral("cmdSluiten"));
    modal_.push_back({screen->objectName(), screen->windowTitle(),
                      owner != nullptr ? owner->window()->objectName() : QString(),
                      close != nullptr ? close->text() : QString()});
    if (whileModal) {
        whileModal(screen);
    }
    // As if the user closed it (if the script left it open).
    screen->close();
}

int FakeDialogs::unexpectedCount() const {
    int count = 0;
    for (const auto& shown : messages_) {
        count += shown.expected ? 0 : 1;
    }
    return count;
}

QStringList FakeDialogs::texts() const {
    QStringList result;
    for (const auto& shown : messages_) {
        result << shown.message.text;
    }
    return result;
}

void FakeDialogs::clear() {
    // Fresh lists rather than clear(): Qt 6.4 leaves a cleared empty list with a placeholder data
    // pointer that the undefined-behaviour sanitizer reports on the next append.
    script_.clear();
    messages_ = {};
    modal_ = {};
}

bool FakeSettingsStore::write(const QString& section, const QString& key, const QString& value) {
    if (failing_) {
        return false;
    }
    values_.insert(section + QLatin1Char('/') + key, value);
    written_ << key;
    return true;
}

std::optional<QString> FakeSettingsStore::read(const QString& section, const QString& key) const {
    const auto found = values_.constFind(section + QLatin1Char('/') + key);
    if (failing_ || found == values_.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

bool FakeShell::openUrl(const QUrl& url) {
    openedUrls.push_back(url);
    return succeeds;
}

bool FakeShell::startProgram(const QString& path, const QStringList& /*arguments*/) {
    startedPrograms << path;
    return succeeds;
}

std::optional<QString> FakeShell::configValue(const QString& key, const QString& name) const {
    const auto found = config.constFind(key + QLatin1Char('/') + name);
    if (found == config.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

bool FakePrinter::printImage(const QImage& image, double dotsPerInch) {
    pages.push_back({image, dotsPerInch});
    return true;
}

void FakePrinter::setup(QWidget* /*owner*/) {
    ++setupCalls;
}

} // namespace keturo::platform
