/*
 * Renders one ProgramManual as terminal help, a roff manual page or a Markdown table. All three
 * walk the same option rows and take their labels from option_label, so a changed row shows up in
 * each. The manual page passes its prose through roff() for escaping and shares append_items
 * between the description and the extra sections. Apart from answer_help_or_version, which prints,
 * the public functions only build and return strings.
 */
#include "cli/manual.h"

#include <cctype>
#include <iostream>

namespace {

constexpr size_t kHelpColumn = 25;
constexpr std::string_view kExampleIndent = "    ";
constexpr std::string_view kManualSection = "6";

// Text as roff reads it: backslashes kept, a dash that starts a word (an
// option) a minus sign, and no line taken for a request.
std::string roff(std::string_view text) {
  std::string out;
  // Starts true because a text may open an output line. After a macro such as ".B " the guard is
  // not needed, but \& prints nothing and does no harm.
  bool line_start = true;
  // Starting with a blank makes a leading dash count as the start of a word. "--dir" becomes
  // "\-\-dir", the second dash matching through the first, while the dash in "well-known" stays
  // plain.
  char before = ' ';
  for (const char c : text) {
    if (line_start && (c == '.' || c == '\'')) out += "\\&";
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-' && (std::isspace(static_cast<unsigned char>(before)) || before == '-' ||
                            before == '[' || before == '(' || before == '|' || before == '`')) {
      out += "\\-";
    } else {
      out += c;
    }
    line_start = c == '\n';
    // Keeps the input character, not the escaped output, so the next dash is judged by the text as
    // written.
    before = c;
  }
  return out;
}

void append_items(std::string& page, std::span<const ManualItem> items) {
  for (const ManualItem& item : items) {
    if (!item.term.empty()) {
      page.append(".TP\n.B ").append(roff(item.term)).append("\n");
    } else {
      page.append(".PP\n");
    }
    // Only the start of the text decides: one item is wholly an example or wholly a filled
    // paragraph.
    if (item.text.starts_with(kExampleIndent)) {
      page.append(".nf\n.RS 4\n");
      for (size_t at = 0; at < item.text.size();) {
        // The last line may have no line feed; find then gives npos, which min turns into the
        // text's size. Setting at to end + 1 then ends the loop, and a closing line feed adds no
        // empty line.
        const size_t end = std::min(item.text.find('\n', at), item.text.size());
        std::string_view line = item.text.substr(at, end - at);
        // Only the first four blanks go, so deeper indentation inside an example survives; a line
        // with fewer is kept whole.
        if (line.starts_with(kExampleIndent)) line.remove_prefix(kExampleIndent.size());
        page.append(roff(line)).append("\n");
        at = end + 1;
      }
      page.append(".RE\n.fi\n");
    } else {
      page.append(roff(item.text)).append("\n");
    }
  }
}

std::string upper(std::string_view text) {
  std::string out(text);
  // toupper is undefined for negative values, which a plain char can hold, hence the cast through
  // unsigned char.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string help_text(const ProgramManual& manual) {
  std::string text;
  for (size_t i = 0; i < manual.synopsis.size(); ++i) {
    text.append(i == 0 ? "usage: " : "       ").append(manual.name).append(" ");
    text.append(manual.synopsis[i]).append("\n");
  }
  for (const OptionSpec& option : manual.options) {
    const std::string label = "  " + option_label(option);
    text.append(label);
    // A label of 10 characters gets 15 blanks, so its help starts at column 25. One of 25 or more
    // gets a single blank and pushes its help to the right.
    text.append(label.size() < kHelpColumn ? kHelpColumn - label.size() : 1, ' ');
    text.append(option.help).append("\n");
  }
  return text;
}

// Compares long names only; -h and -V work when option is the name parse_options stored, which is
// the table's long one.
bool answer_help_or_version(const ProgramManual& manual, std::string_view option) {
  if (option == kHelpOption.name) {
    std::cout << help_text(manual);
  } else if (option == kVersionOption.name) {
    std::cout << manual.name << ' ' << program_version() << '\n';
  } else {
    return false;
  }
  return true;
}

std::string man_page(const ProgramManual& manual, std::string_view date) {
  std::string page;
  page.append(".\\\" Made by the build from the program's own table of options.\n");
  page.append(".TH ").append(upper(manual.name)).append(" ").append(kManualSection);
  page.append(" \"").append(date).append("\" \"divotcraft ").append(program_version());
  page.append("\" \"Games\"\n");
  page.append(".SH NAME\n").append(roff(manual.name)).append(" \\- ");
  page.append(roff(manual.summary)).append("\n.SH SYNOPSIS\n");
  for (size_t i = 0; i < manual.synopsis.size(); ++i) {
    // Without a break roff would fill the synopsis forms into one running paragraph.
    if (i > 0) page.append(".br\n");
    page.append(".B ").append(roff(manual.name)).append("\n");
    page.append(roff(manual.synopsis[i])).append("\n");
  }
  page.append(".SH DESCRIPTION\n");
  append_items(page, manual.description);
  page.append(".SH OPTIONS\n");
  for (const OptionSpec& option : manual.options) {
    page.append(".TP\n.B ").append(roff(option_label(option))).append("\n");
    std::string help(option.help);
    if (!help.empty())
      help[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(help[0])));
    // The table's help has no full stop and starts in lower case, so the sentence is finished
    // here.
    page.append(roff(help)).append(".\n");
  }
  for (const ManualSection& section : manual.sections) {
    page.append(".SH ").append(section.title).append("\n");
    append_items(page, section.items);
  }
  return page;
}

std::string markdown_options(const ProgramManual& manual) {
  std::string table = "| option | does |\n|---|---|\n";
  for (const OptionSpec& option : manual.options) {
    std::string label = option_label(option);
    std::string cell;
    for (const char c : label) {
      // A bar would end the table cell even inside backquotes, so "[=yes|no]" is written
      // "[=yes\|no]".
      if (c == '|') cell += '\\';
      cell += c;
    }
    table.append("| `").append(cell).append("` | ").append(option.help).append(" |\n");
  }
  return table;
}
