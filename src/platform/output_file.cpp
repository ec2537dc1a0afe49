#include "platform/output_file.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace keturo::platform {

// Stands between a writer and the file. A writer may not look at what write() returns (the PDF
// engine does not), and a file may take only part of a block without calling it an error (a full
// disk in the middle of a large block): here every block is written whole or marked failed.
class CheckedDevice : public QIODevice {
public:
    explicit CheckedDevice(QIODevice& target) : target_(target) {
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    [[nodiscard]] bool failed() const { return failed_; }

protected:
    qint64 readData(char* /*data*/, qint64 /*maxSize*/) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        qint64 written = 0;
        while (!failed_ && written < size) {
            const qint64 now = target_.write(data + written, size - written);
            if (now <= 0) {
                failed_ = true; // the target's error says why
            } else {
                written += now;
            }
        }
        return failed_ ? -1 : size;
    }

private:
    QIODevice& target_;
    bool failed_ = false;
};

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
        checked_ = std::make_unique<CheckedDevice>(*buffer_);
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
    checked_ = std::make_unique<CheckedDevice>(*file_);
    return true;
}

QIODevice* OutputFile::device() const {
    return checked_.get();
}

bool OutputFile::commit() {
    if (checked_ && checked_->failed()) {
        error_ = file_ ? file_->errorString() : QStringLiteral("out of memory");
        discard();
        return false;
    }
    checked_.reset();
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
    // QSaveFile remembers a failed write, but commit() does not see a failure of its own last
    // flush, nor of the close: the rest of the document is flushed here and the file synced, both
    // checked, so that a full disk is a failure however much of the document was buffered.
    if (!file_->flush() || file_->error() != QFileDevice::NoError) {
        error_ = file_->errorString();
        discard();
        return false;
    }
    if (::fsync(file_->handle()) != 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        discard();
        return false;
    }
    const bool committed = file_->commit();
    if (!committed) {
        error_ = file_->errorString();
    }
    file_.reset();
    return committed;
}

void OutputFile::discard() {
    checked_.reset();
    if (file_) {
        file_->cancelWriting();
        file_.reset(); // a QSaveFile destroyed without commit() removes its temporary file
    }
    buffer_.reset();
}

} // namespace keturo::platform
