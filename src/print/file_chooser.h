#pragma once
// Asking the user where to save a file: the system's file dialog, or an answer scripted by a test.

#include <QString>

class QWidget;

namespace keturo::print {

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The path the user chose for a PDF file, or an empty text when they cancelled.
    virtual QString choosePdfFile(QWidget* owner, const QString& title,
                                  const QString& suggestedPath) = 0;
};

class QtFileChooser : public FileChooser {
public:
    QString choosePdfFile(QWidget* owner, const QString& title,
                          const QString& suggestedPath) override;
};

} // namespace keturo::print
