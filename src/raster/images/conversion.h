#pragma once

#include "raster/images/formats.h"

namespace zorel {

// Sends rows to the device's sink in the format that it wants. They are not empty, and are in some other format:
// RGB32_Format, Index8_Format, Gray8_Format or Bitonal_Format.
template <class Format> void convert_for_device(Target target, Rows const& rows, Format format);

} // namespace zorel
