// Floor pictures through the decoder: any bytes give a floor or a
// PictureError, never a crash or an allocation the size of a claim.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "simulation/floor_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varnock;
  try {
    DecodeFloorPicture(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  } catch (const PictureError&) {
  }
  return 0;
}
