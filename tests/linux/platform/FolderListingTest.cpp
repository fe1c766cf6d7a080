/*
 * Checks that a folder listing gives every entry with its directory, hidden and system flags and a
 * mark when a name has no form or is ambiguous. UnknownTypes rewrites each record GetDents
 * returns, so the listing has to work out each entry's type by itself. The first test runs its
 * expectations once with the kernel's entry types and once with those types erased. Other tests
 * cover a drive root written three ways, an empty folder, a missing folder and a file given as a
 * folder. The last uses a folder large enough to need several reads, where one failed read fails
 * the whole listing.
 */
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/linux/LinuxFileSystem.h"
#include "tests/linux/support/FaultySyscalls.h"
#include "tests/linux/support/LinuxDrives.h"

namespace twindir::platform {
namespace {

using test_support::Call;
using test_support::FaultySyscalls;
using test_support::LinuxDrives;
using test_support::Sjis;

// name: flags, sorted by name, for one readable comparison.
std::vector<std::string> Describe(const std::vector<DirEntry>& entries) {
  // Each entry becomes name:flags, with d for directory, h hidden, s system, ? no form and =
  // ambiguous; a plain file such as b.txt gives "b.txt:" with nothing after the colon.
  std::vector<std::string> out;
  for (const DirEntry& e : entries) {
    out.push_back(e.name + ":" + (e.directory ? "d" : "") + (e.hidden ? "h" : "") +
                  (e.system ? "s" : "") + (e.problem == NameProblem::NoForm ? "?" : "") +
                  (e.problem == NameProblem::Ambiguous ? "=" : ""));
  }
  // Sorting removes the order in which the directory reads return entries, which the kernel does
  // not fix.
  std::sort(out.begin(), out.end());
  return out;
}

// Directory records whose type is left unknown, as some file systems give
// them: the listing must look at each entry itself.
class UnknownTypes : public FaultySyscalls {
 public:
  ssize_t GetDents(int dir_fd, void* buffer, std::size_t size) override {
    // A failed read returns -1, so the loop is skipped and the failure passes through unchanged.
    const ssize_t got = FaultySyscalls::GetDents(dir_fd, buffer, size);
    for (ssize_t offset = 0; offset < got;) {
      auto* record = static_cast<char*>(buffer) + offset;
      // The record is edited in place at dirent64's field offsets, so the buffer is taken to hold
      // records laid out as dirent64.
      record[offsetof(dirent64, d_type)] = DT_UNKNOWN;
      unsigned short length = 0;
      // The length is copied out rather than read through a cast, which avoids an unaligned
      // access; adding it to offset steps to the next record.
      std::memcpy(&length, record + offsetof(dirent64, d_reclen), sizeof length);
      offset += length;
    }
    return got;
  }
};

TEST(FolderListing, EntriesWithTheirAttributes) {
  FaultySyscalls kernel_types;
  UnknownTypes unknown_types;
  // The cast gives the braced list a single element type, so both seams share one loop body.
  for (FaultySyscalls* sys : {&kernel_types, static_cast<FaultySyscalls*>(&unknown_types)}) {
    LinuxDrives drives({.syscalls = sys});
    drives.MakeFolder("C:\\f\\sub");
    drives.WriteFile("C:\\f\\b.txt", "");
    drives.WriteFile("C:\\f\\A.TXT", "");
    drives.WriteFile("C:\\f\\.hidden", "");
    drives.WriteFile("C:\\f\\ソ.txt", "");
    drives.WriteFile("C:\\f\\ｱ.txt", "");
    drives.WriteFile("C:\\f\\a\xE3\x80\x9C.txt", "");    // U+301C: taken as U+FF5E
    drives.WriteFile("C:\\f\\caf\xC3\xA9.txt", "");      // é: no form
    drives.WriteFile("C:\\f\\what?.txt", "");            // forbidden on Windows
    drives.WriteFile("C:\\f\\bad\xFF", "");              // not UTF-8
    // Made natively because a drive path would read the backslash as a separator.
    std::ofstream(drives.Root('C') + "/f/back\\slash");  // a backslash in a native name
    ASSERT_EQ(symlink("b.txt", drives.Native("C:\\f\\link").c_str()), 0);
    // Links to a file and to a folder, and the FIFO, are all expected as s and never as d: an
    // entry is judged by itself, not by what a link points to.
    ASSERT_EQ(symlink("sub", drives.Native("C:\\f\\dirlink").c_str()), 0);
    ASSERT_EQ(mkfifo(drives.Native("C:\\f\\fifo").c_str(), 0666), 0);
    // The folder was made as C:\f, so asking for C:\F checks that folders are matched without
    // regard to case.
    const Result<std::vector<DirEntry>> listed = drives.fs().ListDirectory("C:\\F");
    ASSERT_TRUE(listed.ok()) << ErrorName(listed.error());
    // Every entry is listed; one without a form is shown with stand-ins.
    std::vector<std::string> expected = {
        ".hidden:h",  "A.TXT:",      "b.txt:",        "dirlink:s",    "fifo:s",
        "link:s",     "sub:d",       Sjis("ソ.txt:"), Sjis("ｱ.txt:"), Sjis("a～.txt:"),
        "caf?.txt:?", "what?.txt:?", "bad?:?",        "back?slash:?",
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Describe(listed.value()), expected)
        << (sys == &kernel_types ? "kernel types" : "unknown types");
  }
}

TEST(FolderListing, RootsEmptyAndMissingFolders) {
  LinuxDrives drives;
  drives.WriteFile("H:\\TWINDIR.DAT", "");
  drives.MakeFolder("H:\\empty");
  FileSystem& fs = drives.fs();
  // A doubled backslash and a lower-case bare drive letter must list the same root as H:\.
  for (const std::string root : {"H:\\", "H:\\\\", "h:"}) {
    const auto listed = fs.ListDirectory(root);
    ASSERT_TRUE(listed.ok()) << root;
    EXPECT_EQ(Describe(listed.value()), (std::vector<std::string>{"TWINDIR.DAT:", "empty:d"}))
        << root;
  }
  // An empty folder lists successfully with no entries; it is not an error.
  EXPECT_TRUE(fs.ListDirectory("H:\\empty").value().empty());
  EXPECT_EQ(fs.ListDirectory("H:\\missing").error(), Error::NotFound);
  EXPECT_EQ(fs.ListDirectory("H:\\TWINDIR.DAT").error(), Error::NotADirectory);
}

// Thousands of entries take several directory reads; a read that fails
// midway fails the listing instead of giving part of it.
TEST(FolderListing, LargeFoldersWholeOrNotAtAll) {
  FaultySyscalls sys;
  LinuxDrives drives({.syscalls = &sys});
  drives.MakeFolder("C:\\many");
  for (int i = 0; i < 3000; ++i)
    drives.WriteFile("C:\\many\\file-with-a-longer-name-" + std::to_string(i), "");
  ASSERT_EQ(drives.fs().ListDirectory("C:\\many").value().size(), 3000u);
  // 3000 long names overflow one read buffer, so more than two reads are needed.
  EXPECT_GT(sys.Count(Call::GetDents), 2);
  // FailNth counts from now, so the second read of the next listing fails after the first read has
  // already returned entries.
  sys.FailNth(Call::GetDents, 2, EIO);
  EXPECT_EQ(drives.fs().ListDirectory("C:\\many").error(), Error::Io);
}

}  // namespace
}  // namespace twindir::platform
