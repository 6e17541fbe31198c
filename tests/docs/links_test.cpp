// The README and the guides link each other by relative paths and heading
// anchors, as the repository's web view resolves them; a moved section or a
// renamed file must not leave a link pointing nowhere.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = DIVOTCRAFT_SOURCE_DIR;

// A file that cannot be opened gives an empty list, not an error.
std::vector<std::string> lines_of(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A heading's anchor as the web view makes it: lower case, punctuation
// dropped, blanks turned into hyphens.
std::string anchor_of(const std::string& heading) {
  std::string anchor;
  for (const char c : heading) {
    // The character functions are undefined for negative values, which bytes outside ASCII have
    // where char is signed.
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '_') {
      anchor += static_cast<char>(std::tolower(u));
    } else if (c == ' ') {
      // Each blank gives its own hyphen, so "Build & run" becomes "build--run".
      anchor += '-';
    }
  }
  return anchor;
}

std::set<std::string> anchors_of(const fs::path& file) {
  std::set<std::string> anchors;
  bool fenced = false;
  for (const std::string& line : lines_of(file)) {
    // A line starting with # inside a code block, such as a shell comment, is no heading and must
    // not count as a link target.
    if (line.starts_with("```")) fenced = !fenced;
    if (fenced || !line.starts_with('#')) continue;
    // This finds the blank after the marks, and the + 1 below steps over it: "## Build it" gives
    // 2, then "Build it". A line of marks alone adds nothing.
    const size_t text = line.find_first_not_of('#');
    if (text != std::string::npos) anchors.insert(anchor_of(line.substr(text + 1)));
  }
  return anchors;
}

// Takes the guides directly in docs, not in folders below it, in whatever order the directory
// yields them.
std::vector<fs::path> pages() {
  std::vector<fs::path> files{kSource / "README.md"};
  for (const auto& entry : fs::directory_iterator(kSource / "docs")) {
    if (entry.path().extension() == ".md") files.push_back(entry.path());
  }
  return files;
}

TEST(Docs, EveryLinkOfTheReadmeAndTheGuidesLeadsSomewhere) {
  // Captures what stands between "](" and ")", so images are checked too; a target containing a
  // blank does not match.
  static const std::regex kLink(R"(\]\(([^)\s]+)\))");
  for (const fs::path& page : pages()) {
    int number = 0;
    for (const std::string& line : lines_of(page)) {
      ++number;
      for (std::sregex_iterator it(line.begin(), line.end(), kLink), end; it != end; ++it) {
        const std::string link = (*it)[1];
        if (link.starts_with("http://") || link.starts_with("https://")) continue;
        const size_t hash = link.find('#');
        // Without a # the whole link is the path. "guide.md#build-it" splits into file and anchor,
        // while "#build-it" leaves the path empty and means the page itself.
        const std::string path = link.substr(0, hash);
        const fs::path target = path.empty() ? page : page.parent_path() / path;
        const std::string where = page.filename().string() + ":" + std::to_string(number);
        // Stops the test at a missing file, whose anchors could not be read; a wrong anchor lets
        // the search go on.
        ASSERT_TRUE(fs::exists(target)) << where << ": " << link;
        if (hash != std::string::npos) {
          EXPECT_TRUE(anchors_of(target).contains(link.substr(hash + 1))) << where << ": " << link;
        }
      }
    }
  }
}

TEST(Docs, TheReadmeLinksEveryGuide) {
  std::string readme;
  for (const std::string& line : lines_of(kSource / "README.md")) readme += line + "\n";
  for (const fs::path& page : pages()) {
    if (page.filename() == "README.md") continue;
    // The closing bracket is part of the search, so a link to a section of the guide alone does
    // not count.
    EXPECT_NE(readme.find("](docs/" + page.filename().string() + ")"), std::string::npos)
        << page.filename();
  }
}

}  // namespace
