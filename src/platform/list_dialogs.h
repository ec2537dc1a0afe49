#pragma once
// The questions the equipment list asks besides message boxes: which file to open or save, a line
// of text (the tag of an item), and how far a long export has come with a way to cancel it. Each
// is a seam, so that a test answers instead of a person.

#include <QString>
#include <optional>

class QWidget;

namespace keturo::platform {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The file the user chose to open, or an empty text when they cancelled. `filter` as Qt's
    // file dialogs take it ("CSV (*.csv)").
    virtual QString openFile(QWidget* owner, const QString& title, const QString& folder,
                             const QString& filter) = 0;
    // The file the user chose to save into (asked whether to replace one that exists), or an
    // empty text when they cancelled.
    virtual QString saveFile(QWidget* owner, const QString& title, const QString& suggestedPath,
                             const QString& filter) = 0;
};

class TextQuestion {
public:
    virtual ~TextQuestion() = default;
    // The line the user typed and confirmed with OK; nothing when they cancelled.
    virtual std::optional<QString> ask(QWidget* owner, const QString& title, const QString& label,
                                       const QString& initial) = 0;
};

// A long job's progress, with Cancel.
class Progress {
public:
    virtual ~Progress() = default;
    // Shows `label` with steps 0 to `maximum`.
    virtual void start(QWidget* owner, const QString& label, int maximum) = 0;
    // Step `value` is done; false once the user cancelled.
    virtual bool advance(int value) = 0;
    virtual void finish() = 0;
};

} // namespace keturo::platform
