/*
 * Parses changelog text into Release records and renders those records as a Debian changelog or as
 * AppStream XML. The reader accepts a heading only if mail_date can convert its date, and the
 * Debian writer later calls mail_date again and dereferences the result without a test, so it
 * depends on dates that passed this check. Both writers keep the releases in the order of the
 * text. A result without a value comes with a message in error.
 */
#include "changelog.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr std::string_view kHeading = "## ";
constexpr std::string_view kChange = "- ";
constexpr std::string_view kGoesOn = "  ";
constexpr size_t kDebianWidth = 78;
constexpr std::string_view kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// "YYYY-MM-DD" as RFC 5322 wants it, at noon UTC.
std::optional<std::string> mail_date(std::string_view date) {
  int y = 0;
  unsigned m = 0, d = 0;
  char extra = 0;
  // The trailing %c is there to fail: a plain date fills three fields, while 2024-02-29x fills a
  // fourth and is refused.
  if (std::sscanf(std::string(date).c_str(), "%4d-%2u-%2u%c", &y, &m, &d, &extra) != 3)
    return std::nullopt;
  const std::chrono::year_month_day day{std::chrono::year(y), std::chrono::month(m),
                                        std::chrono::day(d)};
  // Refuses days such as 2023-02-29 and months outside 1 to 12, which also keeps m - 1 inside
  // kMonths.
  if (!day.ok()) return std::nullopt;
  // c_encoding counts from Sunday as 0, the order of kDays, so 2024-02-29 gives index 4, Thu.
  const unsigned weekday = std::chrono::weekday(std::chrono::sys_days(day)).c_encoding();
  char text[64];
  std::snprintf(text, sizeof text, "%s, %02u %s %04d 12:00:00 +0000",
                std::string(kDays[weekday]).c_str(), d, std::string(kMonths[m - 1]).c_str(), y);
  return text;
}

// Words filled into lines of at most width: the first line starts with
// first, the others with more.
std::string wrapped(std::string_view text, std::string_view first, std::string_view more,
                    size_t width) {
  std::string out(first);
  size_t line_start = 0;
  bool line_empty = true;
  for (size_t at = 0; at < text.size();) {
    // After the last word find returns npos, which min turns into the end of the text.
    const size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    at = end + 1;
    // Runs of spaces give empty words; skipping them leaves one space between words.
    if (word.empty()) continue;
    // The length so far includes the prefix, and the 1 is the space about to be added. With width
    // 78 and a four-byte prefix, 74 bytes remain for text. A word too long for any line is kept
    // whole on its own line.
    if (!line_empty && out.size() - line_start + 1 + word.size() > width) {
      out += '\n';
      line_start = out.size();
      out += more;
      line_empty = true;
    }
    if (!line_empty) out += ' ';
    out += word;
    line_empty = false;
  }
  return out + "\n";
}

// Works on one input character at a time, so the & of an entity just added is not escaped again:
// a<b becomes a&lt;b.
std::string xml(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::optional<std::vector<Release>> read_changelog(std::string_view text, std::string& error) {
  std::vector<Release> releases;
  size_t at = 0;
  // Every line counts, blank ones and prose too, so the number in an error matches the source
  // text.
  for (int number = 1; at < text.size(); ++number) {
    const size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (line.starts_with(kHeading)) {
      const std::string_view heading = line.substr(kHeading.size());
      // For "1.2 (2024-02-29)" open is 3 and the size 16, so the date starts at 5 and is 16 - 3 -
      // 3 = 10 long.
      const size_t open = heading.find(" (");
      if (open == std::string_view::npos || !heading.ends_with(')') ||
          !mail_date(heading.substr(open + 2, heading.size() - open - 3))) {
        error = "line " + std::to_string(number) + ": a release is ## VERSION (YYYY-MM-DD)";
        return std::nullopt;
      }
      releases.push_back({std::string(heading.substr(0, open)),
                          std::string(heading.substr(open + 2, heading.size() - open - 3)),
                          {}});
    } else if (!releases.empty() && line.starts_with(kChange)) {
      releases.back().changes.emplace_back(line.substr(kChange.size()));
    } else if (!releases.empty() && !releases.back().changes.empty() && line.starts_with(kGoesOn)) {
      // Continuations join with one space whatever their indent: "- Fix" and "    the bug" become
      // "Fix the bug".
      releases.back().changes.back().append(" ").append(line.substr(line.find_first_not_of(' ')));
    }
  }
  if (releases.empty()) error = "no release";
  if (releases.empty()) return std::nullopt;
  return releases;
}

std::string debian_changelog(const std::vector<Release>& releases, std::string_view package,
                             std::string_view maintainer) {
  std::string out;
  for (const Release& release : releases) {
    // Puts a blank line between entries but none before the first.
    if (!out.empty()) out += "\n";
    out.append(package)
        .append(" (")
        .append(release.version)
        .append(") unstable; urgency=medium\n\n");
    for (const std::string& change : release.changes) {
      out += wrapped(change, "  * ", "    ", kDebianWidth);
    }
    // The Debian format wants exactly two spaces between the maintainer and the date.
    out.append("\n -- ").append(maintainer).append("  ").append(*mail_date(release.date));
    out.append("\n");
  }
  return out;
}

// Version and changes go through xml because an & or < in them would break the markup; the date is
// copied as it was read.
std::string appstream_releases(const std::vector<Release>& releases, std::string_view indent) {
  std::string out;
  for (const Release& release : releases) {
    out.append(indent).append("<release version=\"").append(xml(release.version));
    out.append("\" date=\"").append(release.date).append("\">\n");
    out.append(indent).append("  <description>\n");
    out.append(indent).append("    <ul>\n");
    for (const std::string& change : release.changes) {
      out.append(indent).append("      <li>").append(xml(change)).append("</li>\n");
    }
    out.append(indent).append("    </ul>\n");
    out.append(indent).append("  </description>\n");
    out.append(indent).append("</release>\n");
  }
  return out;
}
