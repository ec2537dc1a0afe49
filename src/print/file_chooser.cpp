#include "print/file_chooser.h"

#include <QFileDialog>

namespace keturo::print {

QString QtFileChooser::choosePdfFile(QWidget* owner, const QString& title,
                                     const QString& suggestedPath) {
    QString path =
        QFileDialog::getSaveFileName(owner, title, suggestedPath, QStringLiteral("PDF (*.pdf)"));
    if (!path.isEmpty() && !path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        path += QLatin1String(".pdf");
    }
    return path;
}

} // namespace keturo::print
