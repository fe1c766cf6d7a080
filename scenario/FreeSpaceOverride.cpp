/*
 * Answers FreeBytes from the chosen amount for the root's first letter, folded to upper case, when
 * one is set.
 */
#include "scenario/FreeSpaceOverride.h"

namespace twindir::scenario {

platform::Result<std::uint64_t> FreeSpaceOverride::FreeBytes(std::string_view root) {
  // An empty root, or a letter with no amount, goes to the wrapped services.
  if (!root.empty()) {
    const char letter = root.front();
    const char upper =
        (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
    const auto found = free_bytes_.find(upper);
    if (found != free_bytes_.end()) return found->second;
  }
  return inner().FreeBytes(root);
}

}  // namespace twindir::scenario
