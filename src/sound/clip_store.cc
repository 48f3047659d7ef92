#include "sound/clip_store.h"

#include <algorithm>
#include <cstddef>

// The wave images are linked in as one blob that make_clips speaks at build
// time; VARNOCK_CLIP_BLOB is its path.
__asm__(
    ".section .rodata\n"
    ".balign 16\n"
    ".hidden varnock_clip_blob\n"
    ".global varnock_clip_blob\n"
    "varnock_clip_blob:\n"
    ".incbin \"" VARNOCK_CLIP_BLOB
    "\"\n"
    ".previous\n");

extern "C" const uint8_t varnock_clip_blob[];

namespace varnock {
namespace {

struct ClipEntry {
  std::string_view name;
  std::size_t offset;  // bytes into the blob
  std::size_t size;    // bytes
};

constexpr ClipEntry kClips[] = {
#include "clip_index.inc"
};

}  // namespace

std::optional<std::span<const uint8_t>> FindClip(std::string_view name) {
  const auto it = std::find_if(
      std::begin(kClips), std::end(kClips),
      [name](const ClipEntry& entry) { return entry.name == name; });
  if (it == std::end(kClips)) return std::nullopt;
  return std::span<const uint8_t>(varnock_clip_blob + it->offset, it->size);
}

std::vector<std::string_view> ClipNames() {
  std::vector<std::string_view> names;
  names.reserve(std::size(kClips));
  for (const ClipEntry& entry : kClips) names.push_back(entry.name);
  return names;
}

}  // namespace varnock
