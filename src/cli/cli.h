#pragma once
// keturo-cli: the classification engine from the command line.

#include <cstdio>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace keturo::cli {

// Exit codes: 0 every item classified, 1 at least one item or row had an error,
// 2 a usage error or an unreadable file.
inline constexpr int kExitOk = 0;
inline constexpr int kExitItemError = 1;
inline constexpr int kExitUsage = 2;

struct Streams {
    std::FILE* in = stdin;
    std::FILE* out = stdout;
    std::FILE* err = stderr;
};

// Subcommands that live in other libraries (charts and reports need Qt): the words after the
// subcommand's name, the streams; returns the exit code.
using SubcommandHandler = std::function<int(std::span<const std::string_view>, const Streams&)>;
using Subcommands = std::map<std::string, SubcommandHandler, std::less<>>;

// Reports a usage error: one line on stderr, exit code 2.
int usageError(const Streams& streams, std::string_view message);

int runCli(std::span<const std::string_view> args, const Streams& streams,
           const Subcommands& extra = {});

std::string_view helpText();

} // namespace keturo::cli
