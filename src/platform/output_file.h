#pragma once
// Writing an output file without ever destroying one: the document goes into a temporary file in
// the target's folder, which is renamed over the target only after everything was written,
// flushed and closed without error. On any failure the temporary file is removed and whatever
// was at the target before stays as it was. A target that exists and is not a regular file (a
// folder, a device, a FIFO) is refused. The path "-" means standard output: the document is
// collected in memory and written there, checked, when it is complete.

#include <QBuffer>
#include <QSaveFile>
#include <QString>
#include <cstdio>
#include <memory>

namespace keturo::platform {

class CheckedDevice;

class OutputFile {
public:
    explicit OutputFile(QString path, std::FILE* standardOutput = stdout);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Checks the target and opens the temporary file; false with errorString() set when the file
    // cannot be written.
    bool open();
    // Where the document is written, once open.
    [[nodiscard]] QIODevice* device() const;
    // Puts the complete document in place; false with errorString() set when any write, the
    // flush, the close or the rename failed (the target then stays as it was).
    bool commit();
    // Gives up: nothing of the document reaches the target.
    void discard();

    [[nodiscard]] QString errorString() const { return error_; }
    [[nodiscard]] const QString& path() const { return path_; }
    [[nodiscard]] bool isStandardOutput() const { return path_ == QLatin1String("-"); }

    // True when `path` exists and is not a regular file.
    static bool isRefusedTarget(const QString& path);

private:
    QString path_;
    std::FILE* standardOutput_;
    std::unique_ptr<QSaveFile> file_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<CheckedDevice> checked_; // what writers write into
    QString error_;
};

} // namespace keturo::platform
