// The attributes Windows keeps for an entry are what a listing shows. A
// copy is left with none of the temporary file's: a replaced file keeps its
// own, a new one takes the source's read-only attribute alone, as the
// system's own copy does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/windows/WindowsFileSystem.h"
#include "tests/support/TempDrives.h"
#include "tests/win32/FaultyWin32Calls.h"
#include "tests/win32/NativeFiles.h"

namespace twindir::platform {
namespace {

using test_support::Call;
using test_support::FaultyWin32Calls;
using test_support::TempDrives;
using test_support::WidePath;

constexpr DWORD kShown = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

DWORD AttributesOf(const TempDrives& drives, const std::string& path) {
  return GetFileAttributesW(WidePath(drives, path).c_str());
}

void SetAttributes(const TempDrives& drives, const std::string& path, DWORD attributes) {
  ASSERT_TRUE(SetFileAttributesW(WidePath(drives, path).c_str(), attributes)) << path;
}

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

// The read-only attribute travels to a new file, hidden and system do not
// (the new file would drop out of the next listing); a replaced file keeps
// its own, whatever the source's.
TEST(Attributes, ANewCopyTakesTheReadOnlyAttributeAloneAndAReplacedFileKeepsItsOwn) {
  struct Row {
    const char* what;
    DWORD source;
    DWORD target;  // 0: no target
    DWORD expected;
  };
  const Row rows[] = {
      {"new, from a read-only file", FILE_ATTRIBUTE_READONLY, 0, FILE_ATTRIBUTE_READONLY},
      {"new, from a hidden system file", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, 0, 0},
      {"a hidden file replaced", FILE_ATTRIBUTE_NORMAL, FILE_ATTRIBUTE_HIDDEN,
       FILE_ATTRIBUTE_HIDDEN},
      {"a system file replaced from a read-only file", FILE_ATTRIBUTE_READONLY,
       FILE_ATTRIBUTE_SYSTEM, FILE_ATTRIBUTE_SYSTEM},
  };
  for (const Row& row : rows) {
    TempDrives drives;
    drives.WriteFile("C:\\a.txt", "new");
    SetAttributes(drives, "C:\\a.txt", row.source);
    if (row.target != 0) {
      drives.WriteFile("H:\\a.txt", "old");
      SetAttributes(drives, "H:\\a.txt", row.target);
    }
    ASSERT_TRUE(drives.fs().CopyFile("C:\\a.txt", "H:\\a.txt").ok()) << row.what;
    EXPECT_EQ(drives.ReadFile("H:\\a.txt"), "new") << row.what;
    EXPECT_EQ(AttributesOf(drives, "H:\\a.txt") & kShown, row.expected) << row.what;
    SetAttributes(drives, "C:\\a.txt", FILE_ATTRIBUTE_NORMAL);
    SetAttributes(drives, "H:\\a.txt", FILE_ATTRIBUTE_NORMAL);
  }
}

// The temporary file of a read-only copy is read-only before it takes its
// name; where it cannot take it, it is removed all the same.
TEST(Attributes, AReadOnlyCopyThatCannotTakeItsNameLeavesNothing) {
  FaultyWin32Calls calls;
  TempDrives drives({}, [&](const DriveMap& map, const std::string& current_directory) {
    return std::make_unique<WindowsFileSystem>(map, current_directory, &calls);
  });
  drives.WriteFile("C:\\a.txt", "new");
  SetAttributes(drives, "C:\\a.txt", FILE_ATTRIBUTE_READONLY);
  calls.FailNth(Call::Move, 1, ERROR_WRITE_FAULT);
  EXPECT_EQ(drives.fs().CopyFile("C:\\a.txt", "H:\\a.txt").error(), Error::Io);
  EXPECT_EQ(drives.NativeNames("H:\\"), std::vector<std::string>{});
  SetAttributes(drives, "C:\\a.txt", FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
}  // namespace twindir::platform
