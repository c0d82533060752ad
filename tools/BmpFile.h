// A picture as an uncompressed 24-bit BMP file.
#pragma once

#include "ByteWriter.h"
#include "Canvas.h"

namespace resgen {

// Rows bottom up, each padded to four bytes; transparency is dropped.
Bytes EncodeBmp(const Canvas& picture);

} // namespace resgen
