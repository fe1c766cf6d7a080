// Unix symbolic links as Wine shows them (Wine cannot make reparse points:
// CreateSymbolicLinkW reports success and makes nothing). A link to a
// folder is followed while it stays inside its drive; through one that
// leads out, no contents are read or written. A link to a file looks like
// the file under Wine: a copy replaces the link, never the file behind it.
//
// The links are made by make-links.sh before the tests run (ctest's fixture
// names the folder in TWINDIR_LINKS); without it the tests are skipped. The
// copy's test has a drive of its own, as it replaces a link.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "platform/StartPlace.h"
#include "platform/windows/WideText.h"
#include "platform/windows/WinApi.h"

namespace twindir::platform {
namespace {

// The folder make-links.sh made, as Wine names it, or empty.
std::string LinksFolder() {
  const char* unix_folder = std::getenv("TWINDIR_LINKS");
  using DosFileName = wchar_t* (*)(const char*);
  const auto dos_file_name = reinterpret_cast<DosFileName>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_dos_file_name")));
  if (!unix_folder || !dos_file_name) return {};
  wchar_t* folder = dos_file_name(unix_folder);
  if (!folder) return {};
  std::string utf8 = Utf8FromWide(folder);
  HeapFree(GetProcessHeap(), 0, folder);
  return utf8;
}

class Links : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = LinksFolder();
    if (folder_.empty()) GTEST_SKIP() << "no links made (TWINDIR_LINKS, under Wine)";
    DriveMap map;
    map.Map('L', folder_ + "\\drive");
    map.Map('W', folder_ + "\\written");
    fs_ = OpenFileSystem(map, "L:\\");
  }

  std::string folder_;
  std::unique_ptr<FileSystem> fs_;
};

TEST_F(Links, AreFollowedInsideTheirDrive) {
  EXPECT_TRUE(fs_->DirectoryExists("L:\\inside"));
  EXPECT_EQ(fs_->ReadWholeFile("L:\\inside\\a.txt").value(), "a");
  EXPECT_EQ(fs_->ListDirectory("L:\\inside").value().size(), 1u);
}

TEST_F(Links, LeadNowhereOutsideTheirDrive) {
  EXPECT_EQ(fs_->ListDirectory("L:\\escape").error(), Error::AccessDenied);
  EXPECT_EQ(fs_->ReadWholeFile("L:\\escape\\secret.txt").error(), Error::AccessDenied);
  EXPECT_EQ(fs_->CopyFile("L:\\escape\\secret.txt", "L:\\Mydir\\s.txt").error(),
            Error::AccessDenied);
  EXPECT_EQ(fs_->CopyFile("L:\\Mydir\\a.txt", "L:\\escape\\a.txt").error(), Error::AccessDenied);
  EXPECT_EQ(fs_->WriteWholeFile("L:\\escape\\secret.txt", "x").error(), Error::AccessDenied);
  EXPECT_EQ(fs_->DeleteFile("L:\\escape\\secret.txt").error(), Error::AccessDenied);
  EXPECT_EQ(fs_->CreateDirectory("L:\\escape\\new").error(), Error::AccessDenied);
  EXPECT_EQ(fs_->ForceDirectories("L:\\escape\\new\\deeper").error(), Error::AccessDenied);
  // Times and existence follow links as the system does.
  EXPECT_TRUE(fs_->ReadableFileTime("L:\\escape\\secret.txt").ok());
  EXPECT_TRUE(fs_->DirectoryExists("L:\\escape"));

  DriveMap outside;
  outside.Map('O', folder_ + "\\outside");
  const std::unique_ptr<FileSystem> look = OpenFileSystem(outside, "O:\\");
  EXPECT_EQ(look->ReadWholeFile("O:\\secret.txt").value(), "secret");
  EXPECT_EQ(look->ListDirectory("O:\\").value().size(), 1u);
  EXPECT_FALSE(fs_->FileExists("L:\\Mydir\\s.txt"));
}

TEST_F(Links, AreListedAsSystemEntriesNotFolders) {
  const Result<std::vector<DirEntry>> listed = fs_->ListDirectory("L:\\");
  ASSERT_TRUE(listed.ok());
  using Flags = std::tuple<std::string, bool, bool>;  // name, directory, system
  std::vector<Flags> flags;
  for (const DirEntry& entry : listed.value())
    flags.emplace_back(entry.name, entry.directory, entry.system);
  std::sort(flags.begin(), flags.end());
  EXPECT_EQ(flags, (std::vector<Flags>{{"Mydir", true, false},
                                       {"escape", false, true},
                                       {"file-link.txt", false, false},  // Wine shows the file
                                       {"inside", false, true}}));
}

TEST_F(Links, ACopyReplacesAFileLinkNotTheFileBehindIt) {
  ASSERT_TRUE(fs_->WriteWholeFile("W:\\new.txt", "new").ok());
  ASSERT_TRUE(fs_->CopyFile("W:\\new.txt", "W:\\file-link.txt").ok());
  EXPECT_EQ(fs_->ReadWholeFile("W:\\file-link.txt").value(), "new");
  EXPECT_EQ(fs_->ReadWholeFile("W:\\w.txt").value(), "w");
}

}  // namespace
}  // namespace twindir::platform
