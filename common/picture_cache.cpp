/*
 * Keeps a drawn picture as one file: a header naming the picture's path, its stamp and the running
 * executable's stamp, then the raw pixel rows under a checksum. Writing encodes the header, writes
 * it and the pixels into an unnamed file, then links and renames that file into place. Reading
 * goes through ReadHeader, which checks every field, the file size and the path, and leaves the
 * descriptor at the pixels. ReadCachedPicture then fills the caller's buffer and compares the
 * checksum.
 */
#include "common/picture_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "common/byte_codec.h"
#include "common/message_folder.h"

namespace quiverly {
namespace {

constexpr std::string_view kMagic = "QVPIXEL1";
// Magic, header size, path size, two stamps, the shape, the checksum; then the path.
constexpr std::size_t kStampBytes = 5 * 8;
// 8 + 4 + 4 + 80 + 16 + 8 = 120 bytes, so a path of 8 bytes makes the whole header 128.
constexpr std::size_t kFixedHeader = kMagic.size() + 4 + 4 + 2 * kStampBytes + 4 * 4 + 8;
constexpr std::size_t kMaxPathBytes = 4096;
constexpr std::uint32_t kMaxSide = 16384;
constexpr std::uint32_t kMaxBytesPerPixel = 16;
constexpr std::size_t kMaxPixelBytes = std::size_t{1} << 30;

// The width test comes first, so width * kMaxBytesPerPixel is at most 262144 and cannot wrap. A
// shape that fails here never sizes a buffer or a read.
bool Sane(const PixelGeometry& g) {
  return g.width >= 1 && g.width <= kMaxSide && g.height >= 1 && g.height <= kMaxSide && g.bytesPerLine >= g.width &&
         g.bytesPerLine <= g.width * kMaxBytesPerPixel && g.Bytes() <= kMaxPixelBytes;
}

// Five 8-byte little-endian fields in the order in which GetStamp reads them back. The signed
// times are stored by their bit pattern.
void PutStamp(std::string& out, const FileStamp& s) {
  PutLe(out, s.device, 8);
  PutLe(out, s.inode, 8);
  PutLe(out, s.size, 8);
  PutLe(out, static_cast<std::uint64_t>(s.modifiedNs), 8);
  PutLe(out, static_cast<std::uint64_t>(s.changedNs), 8);
}

FileStamp GetStamp(std::string_view in, std::size_t at) {
  return FileStamp{GetLe(in, at, 8), GetLe(in, at + 8, 8), GetLe(in, at + 16, 8),
                   static_cast<std::int64_t>(GetLe(in, at + 24, 8)), static_cast<std::int64_t>(GetLe(in, at + 32, 8))};
}

// Loops over short reads and retries after a signal. A zero read (end of file) before size bytes
// fails, so a truncated file never counts as whole.
bool ReadFull(int fd, void* into, std::size_t size) {
  auto* out = static_cast<unsigned char*>(into);
  while (size > 0) {
    const ssize_t n = ::read(fd, out, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    out += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool WriteFull(int fd, const void* from, std::size_t size) {
  const auto* in = static_cast<const unsigned char*>(from);
  while (size > 0) {
    const ssize_t n = ::write(fd, in, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    in += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Closes the descriptor when it leaves scope, so every early return in the readers and the writer
// closes it. A failed open (-1) is kept for the caller to test.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<PictureSources> CurrentSources(const std::filesystem::path& picture) {
  const std::optional<FileStamp> pictureStamp = StampOf(picture);
  // The executable's stamp is part of the sources, so a rebuilt or replaced program does not match
  // a cache drawn by another one.
  const std::optional<FileStamp> programStamp = StampOf("/proc/self/exe");
  if (!pictureStamp || !programStamp) return std::nullopt;
  return PictureSources{picture.string(), *pictureStamp, *programStamp};
}

std::filesystem::path PictureCacheFolder() {
  const std::filesystem::path cache = MessageFolderPlacesFromEnvironment().cache;
  return cache.empty() ? cache : cache / "quiverly";
}

std::filesystem::path MenuLayerCacheFile(const std::filesystem::path& folder) { return folder / "menu-layer.pixels"; }

std::uint64_t PixelChecksum(const unsigned char* pixels, std::size_t size) {
  // Four lanes side by side, so the sum keeps up with reading a large picture.
  constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ULL;
  // Each lane takes one of the four 8-byte words of every 32-byte block. memcpy reads them without
  // needing aligned pixels.
  std::uint64_t lanes[4] = {1, 2, 3, 4};
  std::size_t at = 0;
  for (; at + 32 <= size; at += 32) {
    for (int k = 0; k < 4; ++k) {
      std::uint64_t word;
      std::memcpy(&word, pixels + at + 8 * k, 8);
      lanes[k] = std::rotl(lanes[k] ^ word, 31) * kOdd;
    }
  }
  // Seeding with the size makes the length part of the sum. The last size % 32 bytes are then
  // mixed in one at a time, before the lanes.
  std::uint64_t sum = size;
  for (; at < size; ++at) sum = (sum ^ pixels[at]) * 0x100000001b3ULL;
  for (std::uint64_t lane : lanes) sum = std::rotl(sum ^ lane, 27) * kOdd;
  return sum;
}

std::string EncodeCacheHeader(const PictureSources& sources, const PixelGeometry& geometry, std::uint64_t checksum) {
  std::string out(kMagic);
  // The field order here is the order of offsets that ReadHeader reads. The header length includes
  // the path.
  PutLe(out, kFixedHeader + sources.picture.size(), 4);
  PutLe(out, sources.picture.size(), 4);
  PutStamp(out, sources.pictureStamp);
  PutStamp(out, sources.programStamp);
  PutLe(out, geometry.width, 4);
  PutLe(out, geometry.height, 4);
  PutLe(out, geometry.bytesPerLine, 4);
  PutLe(out, geometry.format, 4);
  PutLe(out, checksum, 8);
  out += sources.picture;
  return out;
}

namespace {

// Opens the cache file and reads its header: the descriptor is left at the pixels, whose shape and
// checksum are given. False when the file is not a whole cache file drawn from `sources`.
bool ReadHeader(int fd, const PictureSources& sources, PixelGeometry& geometry, std::uint64_t& checksum) {
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  std::string head(kFixedHeader, '\0');
  if (!ReadFull(fd, head.data(), head.size()) || head.compare(0, kMagic.size(), kMagic) != 0) return false;
  std::size_t at = kMagic.size();
  const std::uint64_t headerBytes = GetLe(head, at, 4);
  const std::uint64_t pathBytes = GetLe(head, at + 4, 4);
  at += 8;
  // The path length is matched against the wanted one before any other field is trusted, so a
  // foreign header stops early.
  if (pathBytes != sources.picture.size() || pathBytes > kMaxPathBytes || headerBytes != kFixedHeader + pathBytes)
    return false;
  const FileStamp pictureStamp = GetStamp(head, at);
  const FileStamp programStamp = GetStamp(head, at + kStampBytes);
  at += 2 * kStampBytes;
  geometry.width = static_cast<std::uint32_t>(GetLe(head, at, 4));
  geometry.height = static_cast<std::uint32_t>(GetLe(head, at + 4, 4));
  geometry.bytesPerLine = static_cast<std::uint32_t>(GetLe(head, at + 8, 4));
  geometry.format = static_cast<std::uint32_t>(GetLe(head, at + 12, 4));
  checksum = GetLe(head, at + 16, 8);
  // The size must be exactly header plus pixels, so a file cut short or with bytes after the
  // pixels fails.
  if (pictureStamp != sources.pictureStamp || programStamp != sources.programStamp || !Sane(geometry) ||
      static_cast<std::uint64_t>(st.st_size) != headerBytes + geometry.Bytes())
    return false;
  std::string path(pathBytes, '\0');
  return ReadFull(fd, path.data(), path.size()) && path == sources.picture;
}

}  // namespace

bool CachedPictureIsOf(const std::filesystem::path& file, const PictureSources& sources) {
  const Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  PixelGeometry geometry;
  std::uint64_t checksum = 0;
  return ReadHeader(fd.get(), sources, geometry, checksum);
}

bool ReadCachedPicture(const std::filesystem::path& file, const PictureSources& sources,
                       const std::function<unsigned char*(const PixelGeometry&)>& buffer) {
  const Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  PixelGeometry geometry;
  std::uint64_t checksum = 0;
  if (!ReadHeader(fd.get(), sources, geometry, checksum)) return false;
  unsigned char* into = buffer(geometry);
  return into != nullptr && ReadFull(fd.get(), into, geometry.Bytes()) &&
         PixelChecksum(into, geometry.Bytes()) == checksum;
}

bool WriteCachedPicture(const std::filesystem::path& file, const PictureSources& sources, const PixelGeometry& geometry,
                        const unsigned char* pixels) {
  // ReadHeader rejects the same bounds, so a file it would refuse is never written.
  if (!Sane(geometry) || sources.picture.size() > kMaxPathBytes || file.filename().empty()) return false;
  const std::filesystem::path folder = file.parent_path();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // Written unnamed and named only when whole, so a stop half way leaves nothing behind.
  const Descriptor fd(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
  // This also fails where the folder's file system has no O_TMPFILE, and then no cache is written.
  if (fd.get() < 0) return false;
  const std::string header = EncodeCacheHeader(sources, geometry, PixelChecksum(pixels, geometry.Bytes()));
  if (!WriteFull(fd.get(), header.data(), header.size()) || !WriteFull(fd.get(), pixels, geometry.Bytes())) return false;
  const std::filesystem::path temp = file.string() + ".new-" + std::to_string(::getpid());
  const std::string self = "/proc/self/fd/" + std::to_string(fd.get());
  ::unlink(temp.c_str());  // one that an earlier program of this number left
  // linkat through /proc/self/fd with AT_SYMLINK_FOLLOW gives the unnamed file a name. It fails
  // when that name exists, hence the unlink above.
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) != 0) return false;
  // rename replaces any existing cache file in one step, so a reader sees the old file or the new
  // one, never a mix.
  if (::rename(temp.c_str(), file.c_str()) == 0) return true;
  ::unlink(temp.c_str());
  return false;
}

}  // namespace quiverly
