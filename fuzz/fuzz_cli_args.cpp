// Fuzzes the command line of keturo-cli: the input is split into words at line breaks and run
// as the arguments, with standard input empty and the output thrown away. Only the core's
// subcommands are known, and none of them writes a file. batch may read a file named on the
// command line: words with a '/' are skipped so that only names relative to the working directory
// (scripts/ci-gates.sh runs the fuzzers in an empty one) can be opened.
#include "cli/cli.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

std::FILE* openOrDie(const char* path, const char* mode) {
    std::FILE* file = std::fopen(path, mode);
    if (file == nullptr) {
        std::abort();
    }
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::FILE* const kNullOut = openOrDie("/dev/null", "w");
    static std::FILE* const kNullIn = openOrDie("/dev/null", "r");

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start <= text.size() && words.size() < 64) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        if (word.find('/') != std::string_view::npos) {
            return 0;
        }
        words.push_back(word);
        start = end + 1;
    }

    std::rewind(kNullIn);
    const keturo::cli::Streams streams{kNullIn, kNullOut, kNullOut};
    const int code = keturo::cli::runCli(words, streams);
    if (code != keturo::cli::kExitOk && code != keturo::cli::kExitItemError &&
        code != keturo::cli::kExitUsage) {
        std::abort();
    }
    return 0;
}
