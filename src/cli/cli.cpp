#include "cli.h"

#include "keturo/version.h"
#include "keturo_cli_help.h"

namespace keturo::cli {

int runCli(std::span<const std::string_view> args, const Streams& streams, const Subcommands& extra,
           const BatchFiles& batchFiles) {
    const Command top(streams, args, "");
    if (args.empty()) {
        return top.usage("geen opdracht gegeven", "no command given");
    }
    const std::string_view command = args.front();
    const auto rest = args.subspan(1);
    if (command == "--help" || command == "-h" || command == "help") {
        return top.print(kKeturoCliHelp);
    }
    if (command == "--version") {
        return top.print("keturo-cli " KETURO_VERSION "\n");
    }
    if (command == "classify") {
        return runClassifyCommand(rest, streams);
    }
    if (command == "batch") {
        return runBatchCommand(rest, streams, batchFiles);
    }
    if (command == "assemblies") {
        return runAssembliesCommand(rest, streams);
    }
    if (const auto it = extra.find(command); it != extra.end()) {
        return it->second(rest, streams);
    }
    return top.usage(quoted("onbekende opdracht", "unknown command", command, top.language()));
}

} // namespace keturo::cli
