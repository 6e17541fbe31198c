// divotcraft-manual: the pages the build makes from the programs' own tables
// and CHANGELOG.md: the manual pages, the Debian changelog, AppStream's
// releases in the metainfo.
#include <iostream>
#include <string>
#include <string_view>

#include "../caddie/caddie_manual.h"
#include "../holes/holes_manual.h"
#include "../replay/replay_manual.h"
#include "changelog.h"
#include "desktop/command_line.h"
#include "platform/files.h"

namespace {

// Marks the template line to replace. The whole line goes, including whatever else stands on it.
constexpr std::string_view kReleasesMark = "@RELEASES@";
constexpr std::string_view kReleasesIndent = "    ";

int usage() {
  std::cerr << "usage: divotcraft-manual pages DIR DATE\n"
               "       divotcraft-manual changelog CHANGELOG.md MAINTAINER OUT\n"
               "       divotcraft-manual metainfo CHANGELOG.md TEMPLATE OUT\n";
  return 2;
}

// Returns the exit status so that a caller can report and leave in one statement; 1 is a failed
// run, 2 from usage a wrong command line.
int fail(const std::string& what) {
  std::cerr << "divotcraft-manual: " << what << '\n';
  return 1;
}

// Stops at the first page that cannot be written; pages written before it stay in place.
int write_pages(const std::string& dir, std::string_view date) {
  for (const ProgramManual* manual :
       {&game_manual(), &replay_manual(), &holes_manual(), &caddie_manual()}) {
    const std::string path = dir + "/" + std::string(manual->name) + ".6";
    if (!write_host_file(path, man_page(*manual, date))) return fail("cannot write " + path);
  }
  return 0;
}

// Prints its own message on failure, so callers just return 1.
std::optional<std::vector<Release>> releases_of(const std::string& path) {
  const auto text = read_host_file(path);
  // This text is reported when the file itself cannot be read; read_changelog replaces it when the
  // contents are at fault.
  std::string error = "cannot be read";
  const auto releases = text ? read_changelog(*text, error) : std::nullopt;
  if (!releases) std::cerr << "divotcraft-manual: " << path << ": " << error << '\n';
  return releases;
}

int write_changelog(const std::string& changelog, std::string_view maintainer,
                    const std::string& out) {
  // Reading comes first, so a damaged changelog leaves the output file untouched.
  const auto releases = releases_of(changelog);
  if (!releases) return 1;
  if (!write_host_file(out, debian_changelog(*releases, "divotcraft", maintainer)))
    return fail("cannot write " + out);
  return 0;
}

int write_metainfo(const std::string& changelog, const std::string& template_path,
                   const std::string& out) {
  const auto releases = releases_of(changelog);
  if (!releases) return 1;
  std::string text = read_host_file(template_path).value_or("");
  const size_t mark = text.find(kReleasesMark);
  if (mark == std::string::npos)
    return fail(template_path + " has no " + std::string(kReleasesMark));
  // When the mark is on the first line, rfind gives npos and adding 1 wraps to 0, the start of the
  // text.
  const size_t line_start = text.rfind('\n', mark) + 1;
  const size_t line_end = text.find('\n', mark) + 1;
  // The newline is removed with the line, and each release block ends in its own. In "a\n
  // @RELEASES@\nb" the mark is at 4, the line runs from 2 to 15, and 13 characters are replaced,
  // leaving b at the start of a line.
  text.replace(line_start, line_end - line_start, appstream_releases(*releases, kReleasesIndent));
  if (!write_host_file(out, text)) return fail("cannot write " + out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The test on argc keeps a null argv[1] out of the string_view. The counts below include the
  // program name and must match exactly, otherwise the usage text is shown.
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "pages" && argc == 4) return write_pages(argv[2], argv[3]);
  if (command == "changelog" && argc == 5) return write_changelog(argv[2], argv[3], argv[4]);
  if (command == "metainfo" && argc == 5) return write_metainfo(argv[2], argv[3], argv[4]);
  return usage();
}
