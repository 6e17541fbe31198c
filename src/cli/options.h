// A program's command line as a table: each option its name, what its value
// is called and one line of help. Parsing, --help, the manual page and the
// guides' option tables are all made from the same table.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct OptionSpec {
  std::string_view name;   // "--dir", or a short one such as "-o"
  std::string_view value;  // what its value is called; empty for a switch
  std::string_view help;   // one line, no full stop
  bool yes_no = false;     // a switch that also takes =yes or =no
};

// The rows every program's table starts with; -h and -V are their short forms.
inline constexpr OptionSpec kHelpOption{"--help", "", "show this help and exit"};
inline constexpr OptionSpec kVersionOption{"--version", "", "show the version and exit"};

struct GivenOption {
  std::string_view name;  // the long name from the table
  std::string value;      // empty for a switch given bare
};

struct ParsedOptions {
  std::vector<GivenOption> options;  // in the order given
  std::vector<std::string> operands;
  std::string error;  // one line; empty when the arguments were good
};

// Values follow a blank or an '='; "--" ends the options; "-" is an operand.
ParsedOptions parse_options(std::span<const OptionSpec> table,
                            const std::vector<std::string>& args);

// An option's name with its value, as --help and the manual show it.
std::string option_label(const OptionSpec& option);

// The program's version, as --version prints it after the program's name.
std::string_view program_version();
