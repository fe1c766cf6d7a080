#pragma once
// printf-style formatting into a std::string. The program's texts are code
// page 932 bytes; "%s" copies bytes unchanged, so formatting is safe for them.

#include <string>

// Lets the compiler check a printf-style format against its arguments where
// it can: GCC and Clang (MinGW's own printf takes the GNU forms).
#if defined(__MINGW32__)
#define TWINDIR_PRINTF_FORMAT(format_index, first_arg) \
  __attribute__((format(gnu_printf, format_index, first_arg)))
#elif defined(__GNUC__) || defined(__clang__)
#define TWINDIR_PRINTF_FORMAT(format_index, first_arg) \
  __attribute__((format(printf, format_index, first_arg)))
#else
#define TWINDIR_PRINTF_FORMAT(format_index, first_arg)
#endif

namespace twindir::platform {

[[nodiscard]] std::string Format(const char* format, ...) TWINDIR_PRINTF_FORMAT(1, 2);

}  // namespace twindir::platform
