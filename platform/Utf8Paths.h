#pragma once
// std::filesystem paths from and to UTF-8 texts. A path made from a plain
// std::string takes the system's narrow encoding, which is not UTF-8 on
// every system; these say what the bytes are.

#include <filesystem>
#include <string>
#include <string_view>

namespace twindir::platform {

[[nodiscard]] inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

[[nodiscard]] inline std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

}  // namespace twindir::platform
