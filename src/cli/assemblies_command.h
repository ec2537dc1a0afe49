#pragma once
// keturo-cli assemblies: the assemblies of an equipment list (the items that name the same
// assembly), each with the categories and modules of the integration of its items and of its
// protection against exceeding the permissible operating limits.

#include "command.h"

#include <span>
#include <string_view>

namespace keturo::cli {

int runAssembliesCommand(std::span<const std::string_view> args, const Streams& streams);

} // namespace keturo::cli
