// The default drive map of a Windows user: every drive letter is the real
// drive of that letter.

#include <cstdlib>

#include "platform/DriveMap.h"
#include "platform/windows/WideText.h"

namespace twindir::platform {

// The variable is read as UTF-16, so that a folder of any name can be mapped.
DriveMap DriveMap::ForUser(const std::string&, const std::string&) {
  if (const wchar_t* map_text = _wgetenv(L"TWINDIR_DRIVES")) {
    if (auto parsed = Parse(Utf8FromWide(map_text))) return *std::move(parsed);
  }
  DriveMap map;
  for (char letter = 'A'; letter <= 'Z'; ++letter) map.Map(letter, std::string{letter, ':', '\\'});
  return map;
}

}  // namespace twindir::platform
