// Any bytes as the cached menu layer: a read either refuses them or hands back exactly the shape
// and pixels a write of them gives. Half the inputs start with a good header of the shape the
// input names, so the reads also reach the pixels and their checksum.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/picture_cache.h"
#include "fuzz/fuzz_folder.h"

namespace {

const std::filesystem::path& CacheFile() {
  static const std::filesystem::path file = quiverly::fuzz::ScratchFolderForFuzzing() / "menu-layer.pixels";
  return file;
}

const quiverly::PictureSources kSources{"/home/player/IMAGE/menu1.png", {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (size >= 9 && data[0] % 2 == 1) {
    // A good header of a small shape taken from the input, then the input as pixels.
    quiverly::PixelGeometry g;
    g.width = data[1] % 64 + 1;
    g.height = data[2] % 64 + 1;
    g.bytesPerLine = g.width * (data[3] % 5 + 1) + data[4] % 8;
    g.format = data[5];
    std::string pixels = bytes.substr(9);
    if (data[6] % 4 != 0) pixels.resize(g.Bytes(), '\x7f');  // mostly of the right size
    const std::uint64_t checksum = data[7] % 2 == 0 ? quiverly::PixelChecksum(reinterpret_cast<const unsigned char*>(pixels.data()), pixels.size())
                                                    : static_cast<std::uint64_t>(data[8]);
    bytes = quiverly::EncodeCacheHeader(kSources, g, checksum) + pixels;
  }
  {
    std::ofstream out(CacheFile(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  quiverly::PixelGeometry got;
  std::vector<unsigned char> pixels;
  const bool read = quiverly::ReadCachedPicture(CacheFile(), kSources, [&](const quiverly::PixelGeometry& g) {
    if (g.Bytes() > bytes.size()) std::abort();  // the file's size is checked before any buffer
    got = g;
    pixels.assign(g.Bytes(), 0);
    return pixels.data();
  });
  if (!read) return 0;
  // What was read is what writing it again gives, byte for byte.
  if (!quiverly::WriteCachedPicture(CacheFile(), kSources, got, pixels.data())) std::abort();
  std::ifstream in(CacheFile(), std::ios::binary);
  const std::string again((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (again != bytes) std::abort();
  return 0;
}
