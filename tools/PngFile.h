// A picture with transparency as a PNG file (8-bit RGBA). The image data is
// stored without compression so that the bytes depend on the pixels alone,
// never on a compression library's version.
#pragma once

#include "ByteWriter.h"
#include "Canvas.h"

namespace resgen {

Bytes EncodePng(const Canvas& picture);

} // namespace resgen
