#include "charts/chart_command.h"

#include "charts/chart_definition.h"
#include "charts/chart_json.h"
#include "cli/args.h"
#include "engine/number_text.h"

#include <QGuiApplication>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace keturo::charts {

namespace {

constexpr std::array kChartOptions{
    cli::OptionSpec{"table", true}, cli::OptionSpec{"kvi-table", true},
    cli::OptionSpec{"lang", true},  cli::OptionSpec{"ps", true},
    cli::OptionSpec{"size", true},  cli::OptionSpec{"png", true},
    cli::OptionSpec{"scale", true}, cli::OptionSpec{"json", false},
};

constexpr double kMinScale = 0.25;
constexpr double kMaxScale = 10;

// Painting needs a GUI application; without a display the offscreen platform serves.
std::unique_ptr<QGuiApplication> ensureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The command's stderr carries its own one-line errors; Qt's start-up notes stay out of it.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) {
            std::fputs(message.toLocal8Bit().constData(), stderr);
            std::fputc('\n', stderr);
        }
    });
    static int argc = 1;
    static char name[] = "keturo-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

const ChartDefinition* selectChart(const cli::ParsedOptions& options, Language language,
                                   std::string& problem) {
    if (options.has("table") == options.has("kvi-table")) {
        problem = "give either --table 1..9 or --kvi-table 1a..9b";
        return nullptr;
    }
    if (options.has("kvi-table")) {
        const ChartDefinition* chart = kviChart(options.get("kvi-table"), language);
        if (chart == nullptr) {
            problem = "unknown KVI table '" + std::string(options.get("kvi-table")) +
                      "' (1a to 4b, 5, 6a to 9b)";
        }
        return chart;
    }
    const std::string_view table = options.get("table");
    const ChartDefinition* chart = nullptr;
    if (table.size() == 1 && table[0] >= '1' && table[0] <= '9') {
        chart = annexChart(table[0] - '0', language);
    }
    if (chart == nullptr) {
        problem = "unknown table '" + std::string(table) + "' (1 to 9)";
    }
    return chart;
}

std::optional<double> readNumber(const cli::ParsedOptions& options, std::string_view name,
                                 std::string& problem) {
    const auto value = parseLocaleNumber(options.get(name), NumberFormat::dot());
    if (!value) {
        problem = "--" + std::string(name) + " must be a finite number, not '" +
                  std::string(options.get(name)) + "'";
    }
    return value;
}

} // namespace

int runChartCommand(std::span<const std::string_view> args, const cli::Streams& streams) {
    const cli::ParsedOptions options = cli::parseOptions(args, kChartOptions);
    if (!options.error.empty()) {
        return cli::usageError(streams, options.error);
    }
    if (!options.positionals.empty()) {
        return cli::usageError(streams,
                               "unexpected argument '" + options.positionals.front() + "'");
    }
    Language language = Language::English;
    if (options.get("lang") == "nl") {
        language = Language::Dutch;
    } else if (options.has("lang") && options.get("lang") != "en") {
        return cli::usageError(streams, "--lang must be nl or en");
    }
    if (options.has("png") == options.has("json")) {
        return cli::usageError(streams, "give either --png FILE or --json");
    }
    if (options.has("scale") && !options.has("png")) {
        return cli::usageError(streams, "--scale goes with --png");
    }
    if (options.has("png") && options.get("png").empty()) {
        return cli::usageError(streams, "--png needs a file name");
    }
    if (options.has("ps") != options.has("size")) {
        return cli::usageError(streams, "give --ps and --size together");
    }
    std::string problem;
    std::optional<MarkerPosition> marker;
    if (options.has("ps")) {
        const auto ps = readNumber(options, "ps", problem);
        if (!ps) {
            return cli::usageError(streams, problem);
        }
        const auto size = readNumber(options, "size", problem);
        if (!size) {
            return cli::usageError(streams, problem);
        }
        if (!(*size > 0)) {
            return cli::usageError(streams, "--size must be greater than 0");
        }
        marker = markerPosition(*ps, *size);
    }
    double scale = 1;
    if (options.has("scale")) {
        const auto value = parseLocaleNumber(options.get("scale"), NumberFormat::dot());
        if (!value || *value < kMinScale || *value > kMaxScale) {
            return cli::usageError(streams, "--scale must be a number from 0.25 to 10");
        }
        scale = *value;
    }

    const auto application = ensureGuiApplication();
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return cli::usageError(streams, "charts need a graphical application object");
    }
    registerFontSubstitutions();
    const ChartDefinition* chart = selectChart(options, language, problem);
    if (chart == nullptr) {
        return cli::usageError(streams, problem);
    }

    if (options.has("json")) {
        const std::string json = chartJson(*chart, marker);
        if (std::fputs(json.c_str(), streams.out) < 0 || std::fflush(streams.out) != 0) {
            std::fputs("keturo-cli: cannot write the output\n", streams.err);
            return cli::kExitUsage;
        }
        return cli::kExitOk;
    }
    const QImage image = renderChart(*chart, scale, marker);
    const QString path = QString::fromUtf8(options.get("png").data(),
                                           static_cast<qsizetype>(options.get("png").size()));
    if (!image.save(path, "PNG")) {
        return cli::usageError(streams,
                               "cannot write PNG file '" + std::string(options.get("png")) + "'");
    }
    return cli::kExitOk;
}

} // namespace keturo::charts
