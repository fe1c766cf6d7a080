/*
 * Counts each form among the entries without a problem, then marks Ambiguous every entry whose
 * form occurs more than once.
 */
#include "platform/SharedForms.h"

#include <string_view>
#include <unordered_map>

namespace twindir::platform {

void MarkSharedForms(std::vector<DirEntry>& entries) {
  std::unordered_map<std::string_view, int> counts;
  for (const DirEntry& entry : entries) {
    // The keys view the entries' own names, so the vector must not change until marking ends.
    if (entry.problem == NameProblem::None) ++counts[entry.name];
  }
  for (DirEntry& entry : entries) {
    if (entry.problem == NameProblem::None && counts[entry.name] > 1)
      entry.problem = NameProblem::Ambiguous;
  }
}

}  // namespace twindir::platform
