#include "common/picture_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace quiverly {
namespace {

namespace fs = std::filesystem;

struct Kept {
  PictureSources sources{"/pack/IMAGE/menu1.png", FileStamp{1, 2, 3, 4, 5}, FileStamp{6, 7, 8, 9, 10}};
  PixelGeometry geometry{5, 3, 24, 4};  // rows padded past their 20 bytes
  std::vector<unsigned char> pixels;
  Kept() {
    for (std::size_t i = 0; i < geometry.Bytes(); ++i) pixels.push_back(static_cast<unsigned char>(i * 37 + 11));
  }
};

// What a read gives: the shape handed to the buffer and the pixels, or nothing.
struct ReadBack {
  bool ok = false;
  bool asked = false;
  PixelGeometry geometry;
  std::vector<unsigned char> pixels;
};
ReadBack Read(const fs::path& file, const PictureSources& sources) {
  ReadBack r;
  r.ok = ReadCachedPicture(file, sources, [&r](const PixelGeometry& g) {
    r.asked = true;
    r.geometry = g;
    r.pixels.assign(g.Bytes(), 0);
    return r.pixels.data();
  });
  return r;
}

TEST(PictureCache, KeepsThePixelsOfTheirSourcesAndNothingElse) {
  test::TempFolder tmp;
  const Kept kept;
  const fs::path file = MenuLayerCacheFile(tmp.path() / "cache");
  ASSERT_TRUE(WriteCachedPicture(file, kept.sources, kept.geometry, kept.pixels.data()));
  const ReadBack back = Read(file, kept.sources);
  ASSERT_TRUE(back.ok);
  EXPECT_TRUE(CachedPictureIsOf(file, kept.sources));
  EXPECT_EQ(back.geometry, kept.geometry);
  EXPECT_EQ(back.pixels, kept.pixels);
  // Written under a name of its own and renamed: nothing else is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);

  struct Case {
    const char* name;
    std::function<void(PictureSources&)> other;
  };
  const Case others[] = {
      {"another picture file", [](PictureSources& s) { s.picture = "/pack/IMAGE/menu2.png"; }},
      {"a picture path of the same length", [](PictureSources& s) { s.picture.back() = 'x'; }},
      {"the picture rewritten", [](PictureSources& s) { s.pictureStamp.modifiedNs += 1; }},
      {"the picture replaced by another file", [](PictureSources& s) { s.pictureStamp.inode += 1; }},
      {"the picture's size", [](PictureSources& s) { s.pictureStamp.size += 1; }},
      {"another build of the program", [](PictureSources& s) { s.programStamp.changedNs += 1; }},
  };
  for (const Case& c : others) {
    PictureSources sources = kept.sources;
    c.other(sources);
    const ReadBack r = Read(file, sources);
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_FALSE(r.asked) << c.name;
    EXPECT_FALSE(CachedPictureIsOf(file, sources)) << c.name;
  }
}

TEST(PictureCache, AFileThatIsNotWholeOrNotOursIsNotUsed) {
  test::TempFolder tmp;
  const Kept kept;
  const fs::path file = tmp.File("menu-layer.pixels");
  const std::string header = EncodeCacheHeader(kept.sources, kept.geometry, PixelChecksum(kept.pixels.data(), kept.pixels.size()));
  const std::string whole = header + std::string(kept.pixels.begin(), kept.pixels.end());
  // Only a file of the right size with a good header has its pixels read, into the buffer asked;
  // the header alone cannot tell a changed pixel.
  struct Case {
    const char* name;
    std::string bytes;
    bool pixelsRead = false;
  };
  std::string flipped = whole;
  flipped[header.size() + 7] ^= 0x01;
  std::vector<Case> cases = {
      {"empty", ""},
      {"cut in the header", whole.substr(0, 20)},
      {"cut in the path", whole.substr(0, header.size() - 3)},
      {"cut in the pixels", whole.substr(0, whole.size() - 1)},
      {"a byte too many", whole + "x"},
      {"another magic", "QVPIXEL2" + whole.substr(8)},
      {"a pixel changed", flipped, true},
  };
  // A header that claims a picture far larger than the file: refused before any buffer is asked.
  const PixelGeometry huge{16384, 16384, 16384 * 4, 4};
  cases.push_back({"claims more pixels than it holds", EncodeCacheHeader(kept.sources, huge, 0) + "pixels"});
  const PixelGeometry odd[] = {{0, 3, 24, 4}, {5, 3, 4, 4}, {5, 16385, 24, 4}, {5, 3, 5 * 17, 4}};
  for (const PixelGeometry& g : odd) {
    const std::string bytes = EncodeCacheHeader(kept.sources, g, 0) + std::string(g.Bytes(), '\0');
    cases.push_back({"a shape no picture has", bytes});
  }
  for (const Case& c : cases) {
    tmp.Write("menu-layer.pixels", c.bytes);
    const ReadBack r = Read(file, kept.sources);
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_EQ(r.asked, c.pixelsRead) << c.name;
    EXPECT_EQ(CachedPictureIsOf(file, kept.sources), c.pixelsRead) << c.name;
  }
  // Not a file at all.
  fs::remove(file);
  fs::create_directory(file);
  EXPECT_FALSE(Read(file, kept.sources).ok);
  // A buffer that is not given ends the read.
  fs::remove(file);
  ASSERT_TRUE(WriteCachedPicture(file, kept.sources, kept.geometry, kept.pixels.data()));
  EXPECT_FALSE(ReadCachedPicture(file, kept.sources, [](const PixelGeometry&) { return nullptr; }));
}

TEST(PictureCache, AWriteThatCannotBeMadeLeavesNothing) {
  test::TempFolder tmp;
  const Kept kept;
  // The cache folder's place is taken by a file.
  tmp.Write("cache", "not a folder");
  EXPECT_FALSE(WriteCachedPicture(MenuLayerCacheFile(tmp.File("cache")), kept.sources, kept.geometry, kept.pixels.data()));
  // A shape no picture has is not written.
  EXPECT_FALSE(WriteCachedPicture(tmp.File("menu-layer.pixels"), kept.sources, PixelGeometry{5, 3, 4, 4}, kept.pixels.data()));
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), fs::directory_iterator()), 1);
}

TEST(PictureCache, SourcesAreStampedWithThePictureAndTheProgram) {
  test::TempFolder tmp;
  tmp.Write("menu1.png", "picture");
  const std::optional<PictureSources> sources = CurrentSources(tmp.File("menu1.png"));
  ASSERT_TRUE(sources);
  EXPECT_EQ(sources->picture, tmp.File("menu1.png").string());
  EXPECT_EQ(sources->pictureStamp.size, 7u);
  EXPECT_EQ(sources->programStamp, StampOf("/proc/self/exe"));
  tmp.Write("menu1.png", "another");
  fs::last_write_time(tmp.File("menu1.png"), fs::last_write_time(tmp.File("menu1.png")) + std::chrono::seconds(1));
  EXPECT_NE(CurrentSources(tmp.File("menu1.png")), sources);
  EXPECT_FALSE(CurrentSources(tmp.File("missing.png")));
}

}  // namespace
}  // namespace quiverly
