#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "platform/DriveMap.h"
#include "tests/support/TempDrives.h"

namespace twindir::platform {
namespace {

using test_support::Sjis;

TEST(DriveMap, LettersEitherCaseAndLaterMapWins) {
  DriveMap map;
  map.Map('h', "/media/me/MO/");
  map.Map('C', "/home/me");
  map.Map('c', "/home/other");
  ASSERT_NE(map.Root('H'), nullptr);
  EXPECT_EQ(*map.Root('H'), "/media/me/MO");
  EXPECT_EQ(*map.Root('c'), "/home/other");
  EXPECT_EQ(map.Root('D'), nullptr);
  const auto drives = map.Drives();
  ASSERT_EQ(drives.size(), 2u);
  EXPECT_EQ(drives[0].first, 'C');
  EXPECT_EQ(drives[1].first, 'H');
}

TEST(DriveMap, Parse) {
  struct Row {
    std::string map_text;
    bool valid;
    std::string h_root;  // when valid
  };
  const auto rows = std::to_array<Row>({
      {"C=/home/me;H=/media/me/MO", true, "/media/me/MO"},
      {"h=/mnt//mo/;", true, "/mnt/mo"},
      {"H=/", true, "/"},
      {"", false, ""},
      {"H=relative", false, ""},
      {"HH=/x", false, ""},
      {"1=/x", false, ""},
      {"H/x", false, ""},
      {"H=D:\\Backup\\", true, "D:\\Backup"},
      {"h=d:/Backup//MO", true, "d:\\Backup\\MO"},
      {"H=\\\\pc\\share", true, "\\\\pc\\share"},
      {"H=D:", false, ""},  // the current folder of D:, not a folder of its own
  });
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto map = DriveMap::Parse(rows[i].map_text);
    ASSERT_EQ(map.has_value(), rows[i].valid) << "row " << i;
    if (map) {
      ASSERT_NE(map->Root('H'), nullptr) << "row " << i;
      EXPECT_EQ(*map->Root('H'), rows[i].h_root) << "row " << i;
    }
  }
}

TEST(DriveMap, ToDriveFormTakesTheLongestRoot) {
  DriveMap map;
  map.Map('Z', "/");
  map.Map('C', "/home/me");
  map.Map('H', "/home/me/mo");
  struct Row {
    std::string native;
    std::optional<std::string> drive_form;
  };
  const auto rows = std::to_array<Row>({
      {"/home/me/Mydir/Sample", "C:\\Mydir\\Sample"},
      {"/home/me", "C:\\"},
      {"/home/me/", "C:\\"},
      {"/home/me/mo/Sync", "H:\\Sync"},
      {"/home/mex/a", "Z:\\home\\mex\\a"},  // a root matches whole names only
      {"/etc", "Z:\\etc"},
      {"/", "Z:\\"},
      {"/home/me/データ/ソ.txt", Sjis("C:\\データ\\ソ.txt")},
      {"/home/me/caf\xC3\xA9", std::nullopt},  // no code page 932 form
      {"/home/me/a\xE3\x80\x9C"
       "b",
       Sjis("C:\\a\uFF5Eb")},  // U+301C is taken as U+FF5E, one character
      {"/home/me/a\xC2\xA5"
       "b",
       std::nullopt},                  // U+00A5 would be the separator byte
      {"/home/me/a:b", std::nullopt},  // a name Windows forbids
      {"relative", std::nullopt},
  });
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(map.ToDriveForm(rows[i].native), rows[i].drive_form) << "row " << i;
  }
  // A chosen file whose name has no form comes as it is shown; a folder
  // without a form is no drive-form path.
  EXPECT_EQ(map.ChosenFileToDriveForm("/home/me/d/emoji\U0001F600.txt"), "C:\\d\\emoji?.txt");
  EXPECT_EQ(map.ChosenFileToDriveForm("/home/me/a\u00A5b.txt"), "C:\\a?b.txt");
  EXPECT_EQ(map.ChosenFileToDriveForm("/home/me/\u30AB\u3099.txt"), Sjis("C:\\ガ.txt"));
  EXPECT_EQ(map.ChosenFileToDriveForm("/home/me/\U0001F600/a.txt"), std::nullopt);
  EXPECT_EQ(map.ChosenFileToDriveForm("/elsewhere"), "Z:\\elsewhere");
  DriveMap only_c;
  only_c.Map('C', "/home/me");
  EXPECT_EQ(only_c.ToDriveForm("/etc"), std::nullopt);
}

// Windows paths: backslashes or slashes, letters in either case, drive
// roots and network paths.
TEST(DriveMap, WindowsRoots) {
  DriveMap map;
  map.Map('C', "C:\\");
  map.Map('H', "Z:/tmp/Backup/");
  map.Map('N', "\\\\pc\\share");
  EXPECT_EQ(*map.Root('C'), "C:\\");
  EXPECT_EQ(*map.Root('H'), "Z:\\tmp\\Backup");
  struct Row {
    std::string native;
    std::optional<std::string> drive_form;
  };
  const auto rows = std::to_array<Row>({
      {"C:\\Users\\me", "C:\\Users\\me"},
      {"c:/users/me/", "C:\\users\\me"},
      {"C:\\", "C:\\"},
      {"z:\\TMP\\backup\\Sync", "H:\\Sync"},  // ASCII letters match in either case
      {"Z:\\tmp\\Backup2", std::nullopt},     // a root matches whole names only
      {"\\\\pc\\share\\データ", Sjis("N:\\データ")},
      {"D:\\x", std::nullopt},
  });
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(map.ToDriveForm(rows[i].native), rows[i].drive_form) << "row " << i;
  }
  EXPECT_EQ(map.ToNative(Sjis("H:\\ソ表\\x")), "Z:\\tmp\\Backup\\ソ表\\x");
  EXPECT_EQ(map.ToNative("C:\\Mydir"), "C:\\Mydir");
  EXPECT_EQ(map.ToNative("C:\\"), "C:\\");
  EXPECT_EQ(map.UserFolder("C:\\Users\\me\\Documents"), "C:\\Users\\me\\Documents");
}

// The folder a file dialog opens in, from drive form back to native.
TEST(DriveMap, ToNative) {
  DriveMap map;
  map.Map('C', "/home/me");
  map.Map('Z', "/");
  struct Row {
    std::string drive_form;
    std::optional<std::string> native;
  };
  const auto rows = std::to_array<Row>({
      {"C:\\", "/home/me"},
      {"c:\\Mydir\\Sample", "/home/me/Mydir/Sample"},
      {Sjis("C:\\ソ表\\x"), "/home/me/ソ表/x"},  // 5C trail bytes are no separators
      {"Z:\\etc", "/etc"},
      {"Z:\\", "/"},
      {"H:\\Mydir", std::nullopt},
      {"Mydir", std::nullopt},
  });
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(map.ToNative(rows[i].drive_form), rows[i].native) << "row " << i;
  }
}

// The hard-disk folder file dialogs open in before the user has chosen one.
TEST(DriveMap, UserFolder) {
  DriveMap map;
  map.Map('C', "/home/me");
  map.Map('H', "/home/me/usb");
  EXPECT_EQ(map.UserFolder("/home/me"), "C:\\");
  EXPECT_EQ(map.UserFolder("/home/me/"), "C:\\");
  EXPECT_EQ(map.UserFolder("/root"), "C:\\");  // home on no drive: C:'s root
  DriveMap no_c;
  no_c.Map('H', "/media/me/MO");
  EXPECT_EQ(no_c.UserFolder("/root"), "");
  DriveMap srv;
  srv.Map('C', "/srv");
  srv.Map('H', "/media/me/MO");
  EXPECT_EQ(srv.UserFolder("/srv/me"), "C:\\me");
}

}  // namespace
}  // namespace twindir::platform
