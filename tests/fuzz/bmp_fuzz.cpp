// BMP decoding of any bytes: a picture whose pixels fill its size, or DataFileError.
#include <cstdint>
#include <cstdlib>

#include "assets/archive.h"
#include "assets/bmp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const kelvarn::Picture24 p = kelvarn::DecodeBmp(data, size, "fuzz");
    if (p.Bgr.size() != static_cast<size_t>(p.Width) * static_cast<size_t>(p.Height) * 3) std::abort();
  } catch (const kelvarn::DataFileError&) {
  }
  return 0;
}
