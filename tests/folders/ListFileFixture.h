#pragma once
// The list file H:\TWINDIR.DAT on temporary drives C (the hard disk) and H
// (the backup drive), with reads and writes that fail on cue.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "folders/FolderList.h"
#include "folders/StartupPaths.h"
#include "platform/NameOrder.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempDrives.h"

namespace twindir::folders {

class ListFileFixture : public ::testing::Test {
 protected:
  static constexpr std::string_view kListFile = "H:\\TWINDIR.DAT";

  test_support::TempDrives drives_{{.letters = "CH", .current_directory = "H:\\"}};
  test_support::FaultyFileSystem fs_{drives_.fs()};
  platform::NameOrder order_{"ja"};
  FolderList list_{fs_, order_, StartupPathsFor("H:\\")};

  void PutListFile(std::string_view bytes) { drives_.WriteFile(kListFile, bytes); }
  std::string ListFileBytes() const { return drives_.ReadFile(kListFile); }
  void RemoveListFile() { drives_.Remove(kListFile); }

  // The table a load of the list file gives; the load must succeed.
  FolderTable Load() {
    LoadResult load = list_.LoadFolderList(FolderTable{});
    EXPECT_EQ(load.status, LoadStatus::Loaded);
    return std::move(load.table);
  }

  // While set, every read of a file's contents fails with an I/O error.
  void FailReads(bool fail) { fs_.fail_reads = fail; }
  // While set, every write fails, as on a write-protected medium.
  void FailWrites(bool fail) {
    fs_.write_error = fail ? platform::Error::AccessDenied : platform::Error::None;
  }
};

}  // namespace twindir::folders
