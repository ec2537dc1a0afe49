#pragma once
// Stand-in for the file dialog in tests: answers with a path set by the test and records the
// questions.

#include "print/file_chooser.h"

#include <QStringList>

namespace keturo::print {

class FakeFileChooser : public FileChooser {
public:
    QString choosePdfFile(QWidget* /*owner*/, const QString& title,
                          const QString& suggestedPath) override {
        titles.push_back(title);
        suggestions.push_back(suggestedPath);
        return answer;
    }

    QString answer; // empty: the user cancels
    QStringList titles;
    QStringList suggestions;
};

} // namespace keturo::print
