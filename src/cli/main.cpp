#include "cli.h"

#ifdef KETURO_HAS_CHARTS
#include "charts/chart_command.h"
#endif
#ifdef KETURO_HAS_REPORTS
#include "print/report_command.h"
#endif

#include <cstdio>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    keturo::cli::Subcommands extra;
    keturo::cli::BatchReportFactory batchReport;
#ifdef KETURO_HAS_CHARTS
    extra.emplace("chart", &keturo::charts::runChartCommand);
#endif
#ifdef KETURO_HAS_REPORTS
    extra.emplace("report", &keturo::print::runReportCommand);
    batchReport = &keturo::print::openBatchReport;
#endif
    int status = keturo::cli::runCli(args, keturo::cli::Streams{}, extra, batchReport);
    // Standard output is closed here, not by the runtime, so that a failure to close it is seen:
    // what was written is then not known to have arrived.
    if (std::fclose(stdout) != 0 && status != keturo::cli::kExitUsage) {
        std::fputs("keturo-cli: writing the output failed\n", stderr);
        status = keturo::cli::kExitUsage;
    }
    return status;
}
