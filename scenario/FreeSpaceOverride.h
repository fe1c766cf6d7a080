#pragma once
// File services that report a chosen free space for some drives, so that
// the drive row of a report is the same on every machine. Everything else
// goes to the wrapped file services unchanged.

#include <cstdint>
#include <map>

#include "platform/ProxyFileSystem.h"

namespace twindir::scenario {

class FreeSpaceOverride : public platform::ProxyFileSystem {
 public:
  // free_bytes holds the chosen amounts by upper-case drive letter; it is
  // read at every call, so amounts set later count at once.
  FreeSpaceOverride(platform::FileSystem& inner, const std::map<char, std::uint64_t>& free_bytes)
      : ProxyFileSystem(inner), free_bytes_(free_bytes) {}

  platform::Result<std::uint64_t> FreeBytes(std::string_view root) override;

 private:
  const std::map<char, std::uint64_t>& free_bytes_;
};

}  // namespace twindir::scenario
