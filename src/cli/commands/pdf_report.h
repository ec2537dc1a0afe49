#pragma once
// PED print pages written into a PDF file, one page per item, for keturo-cli: the page painted
// by the same code as the printed page, as text and lines rather than a picture.

#include "cli/cli.h"
#include "print/item_page.h"
#include "print/pdf_file.h"
#include "print/ped_page.h"
#include "print/register_pdf.h"

#include <QDate>
#include <QString>
#include <memory>
#include <vector>

class QGuiApplication;

namespace keturo::cli {

class PdfReport : public BatchReport {
public:
    // Checks that `path` can be written (`problem` tells why not, in `language`) and opens the
    // file beside it; the pages follow. "-" is standard output (`standardOutput`).
    PdfReport(const QString& path, Language language, const NumberFormat& format,
              std::string& problem, std::FILE* standardOutput = stdout);
    ~PdfReport() override;
    PdfReport(const PdfReport&) = delete;
    PdfReport& operator=(const PdfReport&) = delete;

    // A page for a row that classified without an error; the tag is its description.
    void add(const ItemSpec& spec, const ItemOutcome& item, bool readable) override;
    void addPage(const print::PedPage& page);
    // Finishes the file and puts it in place; a report without pages is a problem and leaves the
    // path as it was, and so does any failure to write.
    std::string finish(const std::function<void(int done, int total)>& progress = {}) override;

    [[nodiscard]] int pageCount() const { return file_.pageCount(); }

private:
    std::unique_ptr<QGuiApplication> application_; // when the program has none of its own
    Language language_;
    NumberFormat format_;
    QDate date_;
    print::PdfFile file_;
    std::string problem_;
};

// The register of batch --register: the lines are collected, the file is written at the end
// (its page count is known only then).
class RegisterReport : public BatchReport {
public:
    RegisterReport(const QString& path, Language language, std::string& problem,
                   std::FILE* standardOutput = stdout);
    ~RegisterReport() override;
    RegisterReport(const RegisterReport&) = delete;
    RegisterReport& operator=(const RegisterReport&) = delete;

    void add(const ItemSpec& spec, const ItemOutcome& item, bool readable) override;
    std::string finish(const std::function<void(int done, int total)>& progress = {}) override;

private:
    std::unique_ptr<QGuiApplication> application_;
    QString path_;
    Language language_;
    std::FILE* standardOutput_;
    DirectiveEdition edition_ = DirectiveEdition::Ped97_23_EC; // the names its heading uses
    std::vector<print::RegisterLine> lines_;
};

std::unique_ptr<BatchReport> openBatchRegister(const std::string& path, Language language,
                                               const NumberFormat& format, std::string& problem);

// "cannot write 'x.pdf': No space left on device", in `language`.
std::string cannotWrite(const QString& path, const QString& detail, Language language);

} // namespace keturo::cli
