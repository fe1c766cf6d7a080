#pragma once
// The update run over one registered pair, C:\D and H:\D, as the program
// runs it from drive H:, for tests about what it does to one file.

#include <string>
#include <vector>

#include "engine/UpdateRun.h"
#include "folders/FolderTable.h"
#include "platform/FileSystem.h"
#include "platform/NameOrder.h"
#include "tests/engine/EngineTestSupport.h"

namespace twindir::engine::testing {

struct OnePairRun {
  UpdateReport report;
  std::vector<std::string> sole;  // the hard-disk paths listed as sole in the backup
};

inline OnePairRun RunUpdateOfOnePair(platform::FileSystem& fs) {
  platform::NameOrder order{"ja"};
  FixedClock clock;
  ScriptedQuestions questions;
  Services services{fs, order, clock, questions};
  folders::FolderTable table;
  table.ListLoaded = true;
  table.FolderCount = 1;
  table.RefFolders = {"C:\\D"};
  table.MirrorFolders = {"H:\\D"};
  CollectingSoleSink sole(table);
  RecordingProgress progress;
  UpdateReport report = RunUpdate(services, table, "H:", progress, sole);
  return {std::move(report), std::move(sole.paths)};
}

}  // namespace twindir::engine::testing
