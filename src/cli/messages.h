#pragma once
// The texts keturo-cli says itself, in the language of --lang: usage errors and row errors are
// Dutch for a Dutch run, like the results.

#include "engine/texts.h"

#include <span>
#include <string>
#include <string_view>

namespace keturo::cli {

// The language a --lang word names: "nl" Dutch, "en" or nothing English; false for any other word.
bool parseLanguage(std::string_view word, Language& language);

// The language a command line asks for with --lang nl or --lang=nl (before a "--"), so that even
// the errors found while reading the options are said in it. English otherwise.
Language requestedLanguage(std::span<const std::string_view> args);

// `text` with every control character (C0, DEL, C1) and every byte that is not UTF-8 written as
// an escape (\n, \t, \x1b, ...), so that an echoed input can neither start a line of its own nor
// reach a terminal as an escape sequence.
std::string escapeControls(std::string_view text);

} // namespace keturo::cli
