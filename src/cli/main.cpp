#include "cli.h"

#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    return keturo::cli::runCli(args, keturo::cli::Streams{});
}
