// program-icon FILE.ico: writes the program's icon (the picture the help and
// version windows show) as a Windows icon file, for the Windows program's
// resources. 32 by 32 pixels, 32 bits a pixel with an alpha channel, and
// the 1-bit mask older Windows reads.

#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

#include "windows/ProgramIcon.h"

namespace {

void Put16(std::string& out, std::uint16_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8);
}

void Put32(std::string& out, std::uint32_t value) {
  Put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
  Put16(out, static_cast<std::uint16_t>(value >> 16));
}

// The icon image: a bitmap header of twice the height (colour and mask),
// the colour rows bottom-up in blue, green, red, alpha, then the mask rows,
// each padded to 32 bits, a set bit where the pixel is transparent.
std::string IconImage(const twindir::toolkit::Bitmap& bitmap) {
  const auto width = static_cast<std::uint32_t>(bitmap.width);
  const auto height = static_cast<std::uint32_t>(bitmap.height);
  const std::uint32_t mask_row_bytes = (width + 31) / 32 * 4;
  std::string image;
  Put32(image, 40);
  Put32(image, width);
  Put32(image, height * 2);
  Put16(image, 1);   // planes
  Put16(image, 32);  // bits a pixel
  Put32(image, 0);   // uncompressed
  Put32(image, width * height * 4 + mask_row_bytes * height);
  for (int i = 0; i < 4; ++i) Put32(image, 0);
  for (std::uint32_t y = height; y-- > 0;) {
    for (std::uint32_t x = 0; x < width; ++x) Put32(image, bitmap.pixels[y * width + x]);
  }
  for (std::uint32_t y = height; y-- > 0;) {
    std::string row(mask_row_bytes, '\0');
    for (std::uint32_t x = 0; x < width; ++x) {
      if ((bitmap.pixels[y * width + x] >> 24) == 0)
        row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    }
    image += row;
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: program-icon FILE.ico\n";
    return 2;
  }
  const twindir::toolkit::Picture icon = twindir::ProgramIcon();
  const twindir::toolkit::Bitmap& bitmap = *icon.Graphic();
  const std::string image = IconImage(bitmap);
  std::string file;
  Put16(file, 0);  // reserved
  Put16(file, 1);  // an icon
  Put16(file, 1);  // one image
  file += static_cast<char>(bitmap.width);
  file += static_cast<char>(bitmap.height);
  file += '\0';  // no palette
  file += '\0';
  Put16(file, 1);
  Put16(file, 32);
  Put32(file, static_cast<std::uint32_t>(image.size()));
  Put32(file, 6 + 16);
  file += image;
  std::ofstream out(argv[1], std::ios::binary);
  out << file;
  return out.good() ? 0 : 1;
}
