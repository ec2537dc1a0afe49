#pragma once
// The classified list as keturo-cli batch writes it and the desktop program's list exports it:
// tag,table,category,exception,modules,product,rule,kvi_table,kvi_verdict,kvi_care_note,error,
// directive,group_reason
// one row per item, in order; text fields guarded against spreadsheet formulas.

#include "items/evaluation.h"

#include <string>
#include <string_view>

namespace keturo::listfile {

// "true" or "false", as the CSV rows and JSON lines write a yes/no.
std::string_view boolText(bool value);

std::string_view csvHeader();
void appendItemCsvRow(std::string& out, const items::ItemOutcome& item, Language language);

} // namespace keturo::listfile
