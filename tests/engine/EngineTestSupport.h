#pragma once
// Test doubles for the engine's commands: scripted answers to its questions,
// recorders for its progress and sole-in-backup paths, a fixed clock, and a
// file system that passes every call to the real one over temporary drives
// but can fail chosen calls, reports a set free space and counts copies and
// flushes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FolderListing.h"
#include "engine/Progress.h"
#include "engine/Questions.h"
#include "folders/FolderTable.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/FileSystem.h"
#include "tests/support/FaultyFileSystem.h"

namespace twindir::engine::testing {

// The code page 932 bytes of a UTF-8 text.
inline std::string Cp(std::string_view utf8) {
  const std::optional<std::string> cp932 = platform::Utf8ToCp932(utf8);
  EXPECT_TRUE(cp932.has_value()) << "not code page 932: " << utf8;
  return cp932.value_or(std::string());
}

// For failure messages: code page 932 back to UTF-8.
inline std::string Utf8(std::string_view cp932) { return platform::Cp932ToUtf8Lossy(cp932); }

class ScriptedQuestions : public Questions {
 public:
  struct Box {
    std::string text;
    std::string caption;  // empty for an OK box
    BoxIcon icon = BoxIcon::None;
  };

  std::deque<bool> confirm_answers;  // true for OK
  std::deque<std::optional<std::vector<std::string>>> dialog_answers;
  std::vector<Box> confirms;
  std::vector<std::string> informs;
  int dialogs = 0;

  bool Confirm(std::string_view text, std::string_view caption, BoxIcon icon) override {
    confirms.push_back({std::string(text), std::string(caption), icon});
    if (confirm_answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << Utf8(text);
      return false;
    }
    const bool answer = confirm_answers.front();
    confirm_answers.pop_front();
    return answer;
  }

  void Inform(std::string_view text) override { informs.emplace_back(text); }

  std::optional<std::vector<std::string>> ChooseFiles() override {
    ++dialogs;
    if (dialog_answers.empty()) {
      ADD_FAILURE() << "unexpected file dialog";
      return std::nullopt;
    }
    auto answer = dialog_answers.front();
    dialog_answers.pop_front();
    return answer;
  }
};

// Each call as one text: "stage ...", "file ...", "count N", "index N".
class RecordingProgress : public ProgressSink {
 public:
  std::vector<std::string> events;
  void ShowStage(std::string_view text) override { events.push_back("stage " + std::string(text)); }
  void ShowFile(std::string_view text) override { events.push_back("file " + std::string(text)); }
  void SetFolderCount(int count) override { events.push_back("count " + std::to_string(count)); }
  void SetFolderIndex(int index) override { events.push_back("index " + std::to_string(index)); }
};

// Records each path with the row the folder table says it goes into.
class CollectingSoleSink : public SoleInBackupSink {
 public:
  explicit CollectingSoleSink(const folders::FolderTable& table) : table_(table) {}
  std::vector<std::string> paths;
  std::vector<int> rows;
  void AppendSoleInBackup(const std::string& hard_disk_path) override {
    paths.push_back(hard_disk_path);
    rows.push_back(table_.SoleInBackupCount);
  }

 private:
  const folders::FolderTable& table_;
};

class FixedClock : public platform::Clock {
 public:
  platform::LocalTime now{2004, 9, 13, 8, 5, 9};
  platform::LocalTime Now() override { return now; }
};

class ObservedFileSystem : public test_support::FaultyFileSystem {
 public:
  using FaultyFileSystem::FaultyFileSystem;

  std::optional<platform::Result<std::uint64_t>> free_bytes{std::uint64_t{51'200'000}};
  std::map<std::string, int> flushes;  // path given to Flush -> calls
  int copies = 0;                      // CopyFile calls

  platform::Status CopyFile(std::string_view source, std::string_view target) override {
    ++copies;
    return FaultyFileSystem::CopyFile(source, target);
  }
  platform::Result<std::uint64_t> FreeBytes(std::string_view root) override {
    return free_bytes ? *free_bytes : inner().FreeBytes(root);
  }
  platform::Status Flush(std::string_view path) override {
    ++flushes[std::string(path)];
    return inner().Flush(path);
  }
};

}  // namespace twindir::engine::testing
