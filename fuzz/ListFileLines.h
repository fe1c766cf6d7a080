#pragma once
// The lines of a list file as a user reads them, written down apart from
// the loader so that checks of the loader do not take its word: a line
// ends at LF, a CR just before the LF belongs to the line end, a last line
// needs none.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/NameOrder.h"
#include "platform/PathText.h"

namespace twindir::fuzz {

inline std::vector<std::string> ListFileLines(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const std::size_t lf = bytes.find('\n');
    std::string_view line = bytes.substr(0, lf);
    if (lf != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
    bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
  }
  return lines;
}

// True when the text's last character is a backslash of its own, not the
// trail byte of a double-byte character (`ソ` is 83 5C).
inline bool EndsInBackslash(std::string_view text) {
  std::size_t last = std::string_view::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    last = i;
    if (platform::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ++i;
  }
  return last == text.size() - 1 && text[last] == '\\';
}

// The folders a user means by the lines, as many as a table takes: a line
// that begins with a drive letter, a colon and a backslash names the folder
// without its trailing backslashes (a drive root keeps its own); a line
// naming a folder read already (equal in the name order) names no other.
// The lines after the table is full stay as written. A UTF-8 byte-order
// mark before the first line is no part of it.
struct ListFileReading {
  std::vector<std::string> folders;
  std::vector<std::string> rest;
};

inline ListFileReading ReadListFile(std::string_view bytes, const platform::NameOrder& order,
                                    std::size_t table_size) {
  ListFileReading reading;
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);  // a UTF-8 byte-order mark
  for (std::string& line : ListFileLines(bytes)) {
    if (reading.folders.size() == table_size) {
      reading.rest.push_back(std::move(line));
      continue;
    }
    const bool drive_form =
        line.size() >= 3 && platform::IsAsciiLetter(line[0]) && line[1] == ':' && line[2] == '\\';
    while (drive_form && line.size() > 3 && EndsInBackslash(line)) line.pop_back();
    bool read_already = false;
    for (const std::string& folder : reading.folders) {
      if (order.Compare(folder, line) == 0) read_already = true;
    }
    if (!read_already) reading.folders.push_back(std::move(line));
  }
  return reading;
}

}  // namespace twindir::fuzz
