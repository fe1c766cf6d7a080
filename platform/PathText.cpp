/*
 * Implements the path helpers of PathText.h over code page 932 bytes. Each scan goes through
 * ForEachCharacter, which hands out only the index where a character starts, so a trail byte of
 * 0x5C (`ソ`) is never taken for a backslash. LastBackslash and LastSeparator keep the last match
 * found, and the other helpers build on them.
 */
#include "platform/PathText.h"

namespace twindir::platform {

namespace {

// Calls visit(index) for the start of every character of text.
template <typename Visit>
void ForEachCharacter(std::string_view text, Visit visit) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    visit(i);
    // Steps over the trail byte of a double-byte character. A lead byte at the very end has no
    // trail, so it is visited on its own and the loop ends.
    if (IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ++i;
  }
}

}  // namespace

std::size_t LastBackslash(std::string_view path) {
  std::size_t found = std::string_view::npos;
  ForEachCharacter(path, [&](std::size_t i) {
    if (path[i] == '\\') found = i;
  });
  return found;
}

std::size_t LastSeparator(std::string_view path) {
  std::size_t found = std::string_view::npos;
  ForEachCharacter(path, [&](std::size_t i) {
    if (path[i] == '\\' || path[i] == ':') found = i;
  });
  return found;
}

std::string WithoutTrailingBackslash(std::string_view folder) {
  while (folder.size() > 3 && LastBackslash(folder) == folder.size() - 1) folder.remove_suffix(1);
  return std::string(folder);
}

std::string FolderOf(std::string_view file_path) {
  std::size_t slash = std::string_view::npos;
  bool keep = false;
  std::size_t previous = std::string_view::npos;  // start of the character before i
  ForEachCharacter(file_path, [&](std::size_t i) {
    if (file_path[i] == '\\') {
      slash = i;
      // The gap of 1 means the character before was a single byte. In `C:\a.txt` that is the colon
      // at 1, before the backslash at 2, so the result keeps the backslash and gives `C:\`.
      keep = previous != std::string_view::npos && i - previous == 1 &&
             (file_path[previous] == ':' || file_path[previous] == '\\');
    }
    previous = i;
  });
  if (slash == std::string_view::npos) return std::string(file_path);
  return std::string(file_path.substr(0, keep ? slash + 1 : slash));
}

std::string NameOf(std::string_view path) {
  const std::size_t sep = LastSeparator(path);
  return std::string(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path;
  path.reserve(folder.size() + 1 + name.size());
  path.append(folder).append(1, '\\').append(name);
  return path;
}

std::string MirrorPath(std::string_view path, char backup_drive_letter) {
  std::string mirror(path);
  // The first byte is replaced whatever it is; only drive-form paths make it a drive letter.
  if (!mirror.empty()) mirror[0] = backup_drive_letter;
  return mirror;
}

bool AsciiCaseEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  bool in_double_byte = false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (in_double_byte) {
      if (a[i] != b[i]) return false;
      in_double_byte = false;
      continue;
    }
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    // AsciiLower leaves lead bytes unchanged, so a[i] equal to b[i] here means both strings start
    // a double-byte character.
    in_double_byte = IsLeadByte(static_cast<unsigned char>(a[i]));
  }
  return true;
}

}  // namespace twindir::platform
