// CHANGELOG.md read as releases, and written as the Debian package's
// changelog and AppStream's releases.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Release {
  std::string version;
  std::string date;  // YYYY-MM-DD
  std::vector<std::string> changes;
};

// "## VERSION (YYYY-MM-DD)" opens a release, "- " a change, an indented line
// goes on with it; anything else is prose. Nothing when a heading is damaged.
std::optional<std::vector<Release>> read_changelog(std::string_view text, std::string& error);

std::string debian_changelog(const std::vector<Release>& releases, std::string_view package,
                             std::string_view maintainer);
std::string appstream_releases(const std::vector<Release>& releases, std::string_view indent);
