#pragma once
// Pictures that a start draws from files, kept in the user's cache folder so that the next start
// shows them without decoding and drawing them again. A cached picture names what it was drawn
// from (the picture file and the program that drew it, each by its stamp) and is used only while
// both are unchanged. A cache file that is not whole, not ours or out of date is ignored: the
// picture is then drawn as it would be without a cache, and the cache file written anew.
//
// A cache file: a fixed header, the picture file's path, then the pixels row by row. The header
// carries a checksum of the pixels, so a file that a crash left with the right size but other
// bytes is not used either; the file is written beside its place and renamed into it, unflushed.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/file_io.h"

namespace quiverly {

// What a picture is drawn from.
struct PictureSources {
  std::string picture;  // the picture file's path
  FileStamp pictureStamp;
  FileStamp programStamp;  // the running program's executable
  bool operator==(const PictureSources&) const = default;
};
// The sources of a picture this program draws from `picture` now; nothing when either file
// cannot be reached.
std::optional<PictureSources> CurrentSources(const std::filesystem::path& picture);

// The pixels' shape. `format` is the pixel format's number in the drawing library; the cache
// only keeps it.
struct PixelGeometry {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t bytesPerLine = 0;
  std::uint32_t format = 0;
  std::size_t Bytes() const { return static_cast<std::size_t>(height) * bytesPerLine; }
  bool operator==(const PixelGeometry&) const = default;
};

// The folder of cached pictures: quiverly in XDG_CACHE_HOME, else in ~/.cache; empty when
// neither is known.
std::filesystem::path PictureCacheFolder();
// The cache file of the menu's first layer. One for all program folders: a start from another
// folder, or of another size, draws its layer and replaces the one kept, so the cache never grows.
std::filesystem::path MenuLayerCacheFile(const std::filesystem::path& folder);

// Reads a cached picture drawn from `sources`. `buffer` is called once the header is found good,
// with the pixels' shape, and returns where their Bytes() go (nullptr: not wanted). False when
// the file is missing, not whole, not a cache file, drawn from other sources, or its pixels do not
// match their checksum; what was put in the buffer is then not to be used.
bool ReadCachedPicture(const std::filesystem::path& file, const PictureSources& sources,
                       const std::function<unsigned char*(const PixelGeometry&)>& buffer);

// Whether the file's header is whole and names `sources`, its size that of its pixels; the
// pixels themselves are not read.
bool CachedPictureIsOf(const std::filesystem::path& file, const PictureSources& sources);

// Writes the cache file (its folder made when missing). False, with nothing left behind, when it
// cannot be written whole.
bool WriteCachedPicture(const std::filesystem::path& file, const PictureSources& sources, const PixelGeometry& geometry,
                        const unsigned char* pixels);

// The bytes in front of the pixels, for the tests and the fuzzer.
std::string EncodeCacheHeader(const PictureSources& sources, const PixelGeometry& geometry, std::uint64_t checksum);
std::uint64_t PixelChecksum(const unsigned char* pixels, std::size_t size);

}  // namespace quiverly
