// What a folder listing makes of the entries only Linux media hold: links
// and FIFOs are not plain files, a file its owner may not write still is.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/FolderListing.h"
#include "platform/NameOrder.h"
#include "tests/linux/support/LinuxDrives.h"

namespace twindir::engine {
namespace {

using test_support::Sjis;
using Names = std::vector<std::string>;

TEST(SpecialFilesListing, LinksAndFifosAreLeftOut) {
  test_support::LinuxDrives drives;
  const platform::NameOrder order{"ja"};
  drives.MakeFolder("H:\\m");
  for (const char* name : {"b.txt", "A.TXT", "ソ.txt"}) {
    drives.WriteFile(std::string("H:\\m\\") + name, "x");
  }
  drives.WriteFile("H:\\m\\r.txt", "read-only");
  ASSERT_EQ(::chmod(drives.Native("H:\\m\\r.txt").c_str(), 0444), 0);
  ASSERT_EQ(::symlink("b.txt", drives.Native("H:\\m\\link.txt").c_str()), 0);
  ASSERT_EQ(::mkfifo(drives.Native("H:\\m\\fifo").c_str(), 0644), 0);

  EXPECT_EQ(ListFolderFiles(drives.fs(), order, Sjis("H:\\m")),
            (Names{"A.TXT", "b.txt", "r.txt", Sjis("ソ.txt")}));
}

}  // namespace
}  // namespace twindir::engine
