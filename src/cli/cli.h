#pragma once
// keturo-cli: the classification engine from the command line. The program hands in the commands
// that live in other libraries (chart and report draw with Qt) and the PDF files of batch.

#include "assemblies_command.h"
#include "batch_command.h"
#include "classify_command.h"
#include "command.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace keturo::cli {

// Subcommands that live in other libraries (charts and reports need Qt): the words after the
// subcommand's name, the streams; returns the exit code.
using SubcommandHandler = std::function<int(std::span<const std::string_view>, const Streams&)>;
using Subcommands = std::map<std::string, SubcommandHandler, std::less<>>;

// The command line's words after the program's name: the command and its words, or --help or
// --version; returns the exit status.
int runCli(std::span<const std::string_view> args, const Streams& streams,
           const Subcommands& extra = {}, const BatchFiles& batchFiles = {});

} // namespace keturo::cli
