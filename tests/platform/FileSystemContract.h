#pragma once
// The contract of the FileSystem interface, as one body of cases that runs
// over every implementation: an implementation is given by how its file
// services are made over temporary drives, and plugs in with one
// INSTANTIATE_TEST_SUITE_P line.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/TempDrives.h"

namespace twindir::platform {

struct FileSystemImplementation {
  std::string name;
  test_support::TempDrives::FileSystemMaker make;  // empty: the system's own
};

inline void PrintTo(const FileSystemImplementation& implementation, std::ostream* os) {
  *os << implementation.name;
}

class FileSystemContract : public ::testing::TestWithParam<FileSystemImplementation> {
 protected:
  test_support::TempDrives drives_{{}, GetParam().make};
};

}  // namespace twindir::platform
