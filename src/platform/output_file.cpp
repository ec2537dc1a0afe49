#include "platform/output_file.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace keturo::platform {

OutputFile::OutputFile(QString path, std::FILE* standardOutput)
    : path_(std::move(path)), standardOutput_(standardOutput) {}

OutputFile::~OutputFile() {
    discard();
}

bool OutputFile::isRefusedTarget(const QString& path) {
    const QFileInfo target(path); // a symbolic link counts as what it points to
    return target.exists() && !target.isFile();
}

bool OutputFile::open() {
    if (isStandardOutput()) {
        buffer_ = std::make_unique<QBuffer>();
        buffer_->open(QIODevice::WriteOnly);
        return true;
    }
    if (isRefusedTarget(path_)) {
        error_ = QStringLiteral("not a regular file");
        return false;
    }
    file_ = std::make_unique<QSaveFile>(path_);
    if (!file_->open(QIODevice::WriteOnly)) {
        error_ = file_->errorString();
        file_.reset();
        return false;
    }
    return true;
}

QIODevice* OutputFile::device() const {
    if (buffer_) {
        return buffer_.get();
    }
    return file_.get();
}

bool OutputFile::commit() {
    if (buffer_) {
        const QByteArray& bytes = buffer_->data();
        errno = 0;
        const bool written =
            std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()),
                        standardOutput_) == static_cast<std::size_t>(bytes.size());
        const bool flushed = std::fflush(standardOutput_) == 0;
        buffer_.reset();
        if (!written || !flushed) {
            error_ = QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : EIO));
            return false;
        }
        return true;
    }
    if (!file_) {
        if (error_.isEmpty()) {
            error_ = QStringLiteral("not open");
        }
        return false;
    }
    // QSaveFile remembers any failed write; commit() flushes, closes and renames, and reports
    // the first failure of all of them, leaving the target untouched then.
    const bool committed = file_->commit();
    if (!committed) {
        error_ = file_->errorString();
    }
    file_.reset();
    return committed;
}

void OutputFile::discard() {
    if (file_) {
        file_->cancelWriting();
        file_.reset(); // a QSaveFile destroyed without commit() removes its temporary file
    }
    buffer_.reset();
}

} // namespace keturo::platform
