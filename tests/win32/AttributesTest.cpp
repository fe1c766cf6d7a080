// The attributes Windows keeps for an entry are what a listing shows; a copy
// is left with none of the temporary file's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "platform/FileSystem.h"
#include "tests/support/TempDrives.h"
#include "tests/win32/NativeFiles.h"

namespace twindir::platform {
namespace {

using test_support::TempDrives;
using test_support::WidePath;

TEST(Attributes, AListingShowsDirectoryHiddenAndSystem) {
  TempDrives drives;
  drives.MakeFolder("C:\\Mydir\\folder");
  drives.MakeFolder("C:\\Mydir\\hidden folder");
  for (const char* name : {"plain.txt", "hidden.txt", "system.txt", "both.txt", "read-only.txt"})
    drives.WriteFile(std::string("C:\\Mydir\\") + name, name);
  const auto set = [&](const char* name, DWORD attributes) {
    ASSERT_TRUE(SetFileAttributesW(WidePath(drives, std::string("C:\\Mydir\\") + name).c_str(),
                                   attributes));
  };
  set("hidden.txt", FILE_ATTRIBUTE_HIDDEN);
  set("system.txt", FILE_ATTRIBUTE_SYSTEM);
  set("both.txt", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  set("read-only.txt", FILE_ATTRIBUTE_READONLY);
  set("hidden folder", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN);

  const Result<std::vector<DirEntry>> listed = drives.fs().ListDirectory("C:\\Mydir");
  ASSERT_TRUE(listed.ok());
  using Flags = std::tuple<std::string, bool, bool, bool>;  // name, directory, hidden, system
  std::vector<Flags> flags;
  for (const DirEntry& entry : listed.value())
    flags.emplace_back(entry.name, entry.directory, entry.hidden, entry.system);
  std::sort(flags.begin(), flags.end());
  EXPECT_EQ(flags, (std::vector<Flags>{{"both.txt", false, true, true},
                                       {"folder", true, false, false},
                                       {"hidden folder", true, true, false},
                                       {"hidden.txt", false, true, false},
                                       {"plain.txt", false, false, false},
                                       {"read-only.txt", false, false, false},
                                       {"system.txt", false, false, true}}));
  set("read-only.txt", FILE_ATTRIBUTE_NORMAL);
}

// The temporary file is hidden while it is written; the copy that takes
// the target's name is not, or the next listing would pass it over.
TEST(Attributes, ACopyAndAWrittenFileAreNotHidden) {
  TempDrives drives;
  drives.WriteFile("C:\\a.txt", "a");
  FileSystem& fs = drives.fs();
  ASSERT_TRUE(fs.CopyFile("C:\\a.txt", "H:\\a.txt").ok());
  ASSERT_TRUE(fs.WriteWholeFile("H:\\b.txt", "b").ok());
  for (const char* path : {"H:\\a.txt", "H:\\b.txt"}) {
    const DWORD attributes = GetFileAttributesW(WidePath(drives, path).c_str());
    EXPECT_EQ(attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM), 0u) << path;
  }
  const Result<std::vector<DirEntry>> listed = fs.ListDirectory("H:\\");
  ASSERT_TRUE(listed.ok());
  EXPECT_EQ(listed.value().size(), 2u);
  for (const DirEntry& entry : listed.value()) EXPECT_FALSE(entry.hidden) << entry.name;
}

}  // namespace
}  // namespace twindir::platform
