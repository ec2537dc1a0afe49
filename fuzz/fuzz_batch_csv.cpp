// Fuzzes the batch command's reading of an equipment list: the bytes after the first go through
// runBatch as the CSV file. The first byte picks the options: bit 0 JSON output, bit 1 Dutch,
// bit 2 decimal comma (seed files start with '0' to '7').
#include "cli/batch.h"
#include "cli/output.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0; // fmemopen wants at least one byte
    }
    keturo::cli::BatchOptions options;
    options.json = (data[0] & 1U) != 0;
    options.language = (data[0] & 2U) != 0 ? keturo::Language::Dutch : keturo::Language::English;
    options.format =
        (data[0] & 4U) != 0 ? keturo::NumberFormat::comma() : keturo::NumberFormat::dot();

    // fmemopen reads from the caller's buffer; a const_cast is all it needs ("r" never writes).
    std::FILE* input = fmemopen(const_cast<std::uint8_t*>(data + 1), size - 1, "r");
    check(input != nullptr);
    char* written = nullptr;
    std::size_t writtenSize = 0;
    std::FILE* sink = open_memstream(&written, &writtenSize);
    check(sink != nullptr);

    keturo::cli::BatchSummary summary;
    {
        keturo::cli::OutputBuffer output(sink);
        summary = keturo::cli::runBatch(input, output, options);
        check(output.flush());
    }
    std::fclose(input);
    std::fclose(sink);

    check(summary.failedRows <= summary.rows);
    if (summary.fatal.empty() || summary.rows > 0) {
        // Exactly one output line per input row: JSON escapes every line break inside a value.
        const std::string_view text(written, writtenSize);
        if (options.json) {
            check(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) ==
                  summary.rows);
        } else {
            check(text.starts_with("tag,table,category,"));
        }
    } else {
        check(writtenSize == 0);
    }
    std::free(written);
    return 0;
}
