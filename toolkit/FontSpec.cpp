/*
 * Builds the default font spec from texts::MsPGothic, 13, false and the window-text colour.
 */
#include "toolkit/FontSpec.h"

#include "toolkit/ToolkitTexts.h"

namespace twindir::toolkit {

FontSpec DefaultFont() {
  return FontSpec{std::string(texts::MsPGothic), 13, false, colors::WindowText};
}

}  // namespace twindir::toolkit
