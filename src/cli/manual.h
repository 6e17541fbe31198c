// A program's manual: its option table with the words around it. --help
// prints the usage and the options; the build writes the whole as a manual
// page, and the guides' option tables are checked against it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/options.h"

// A paragraph (no term), or a term and what it means. Text that starts with
// four blanks is an example, shown as typed, one line a line.
struct ManualItem {
  std::string_view term;
  std::string_view text;
};

struct ManualSection {
  std::string_view title;  // upper case, as manual pages have them
  std::span<const ManualItem> items;
};

struct ProgramManual {
  std::string_view name;
  std::string_view summary;                    // the NAME line, lower case, no full stop
  std::span<const std::string_view> synopsis;  // what follows the name, a line each
  std::span<const OptionSpec> options;
  std::span<const ManualItem> description;
  std::span<const ManualSection> sections;  // after OPTIONS
};

// "usage: NAME ..." and every option, one line each.
std::string help_text(const ProgramManual& manual);
// Prints the help or the version on standard output when option is --help or
// --version; false for any other option.
bool answer_help_or_version(const ProgramManual& manual, std::string_view option);
// The manual page in roff for section 6; date as YYYY-MM-DD.
std::string man_page(const ProgramManual& manual, std::string_view date);
// The options as a Markdown table of two columns.
std::string markdown_options(const ProgramManual& manual);
