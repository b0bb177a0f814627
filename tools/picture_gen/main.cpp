// Paints the pack's pictures as PNG files into the folder given on the command line; with --icons,
// the programs' icon at every size of the desktop's icon theme instead.

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/file_io.h"
#include "tools/picture_gen/icon.h"
#include "tools/picture_gen/pictures.h"
#include "tools/resource_pack/pack_layout.h"

namespace {

// Light compression: the pack is painted at every clean build and should not hold it up.
constexpr int kPngQuality = 80;

bool Save(const QImage& image, const std::filesystem::path& file) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG", kPngQuality)) return false;
  return quiverly::WriteFileAtomically(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);  // fonts need a GUI application, even offscreen
  using namespace quiverly;
  if (argc == 3 && std::string(argv[1]) == "--icons") {
    // The theme's layout: <theme folder>/<n>x<n>/apps/quiverly.png.
    const std::filesystem::path theme = argv[2];
    for (const int size : picturegen::kIconSizes) {
      const std::string name = std::to_string(size) + "x" + std::to_string(size);
      std::error_code ec;
      std::filesystem::create_directories(theme / name / "apps", ec);
      if (!Save(picturegen::AppIcon(size), theme / name / "apps" / "quiverly.png")) {
        std::fprintf(stderr, "cannot write the icons into %s\n", theme.string().c_str());
        return 1;
      }
    }
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <image folder> | --icons <icon theme folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  bool ok = Save(picturegen::BackPicture(), folder / std::string(pack::kBackFile)) &&
            Save(picturegen::MenuPicture(1), folder / std::string(pack::kMenu1File)) &&
            Save(picturegen::MenuPicture(2), folder / std::string(pack::kMenu2File));
  for (const pack::AwardSequence& s : pack::AwardSequences()) {
    for (int f = 1; ok && f <= s.frames; ++f) {
      ok = Save(picturegen::AwardFrame(s.k, f, s.frames), folder / pack::AwardFrameFileName(s.k, f));
    }
  }
  if (!ok) {
    std::fprintf(stderr, "cannot write the pictures into %s\n", folder.string().c_str());
    return 1;
  }
  return 0;
}
