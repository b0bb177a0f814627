#include "scorer/app/first_picture.h"

#include <QFile>

namespace quiverly {
namespace {

// A cached layer in a format of 32 bits a pixel with the rows as Qt lays them out; null otherwise.
QImage ReadCachedLayer(const std::filesystem::path& file, const PictureSources& sources) {
  QImage layer;
  const bool read = ReadCachedPicture(file, sources, [&layer](const PixelGeometry& g) -> unsigned char* {
    if (g.format == 0 || g.format >= QImage::NImageFormats) return nullptr;
    const auto format = static_cast<QImage::Format>(g.format);
    if (QImage::toPixelFormat(format).bitsPerPixel() != 32) return nullptr;
    layer = QImage(static_cast<int>(g.width), static_cast<int>(g.height), format);
    if (layer.isNull() || layer.bytesPerLine() != static_cast<qsizetype>(g.bytesPerLine)) return nullptr;
    return layer.bits();
  });
  return read ? layer : QImage();
}

}  // namespace

EarlyPicture ReadPictureAhead(int slot, const QString& path, const std::filesystem::path& cacheFolder) {
  return {slot, std::async(std::launch::async, [path, cacheFolder] {
            FirstPicture first;
            first.path = path;
            if (!cacheFolder.empty()) {
              const std::filesystem::path file = QFile::encodeName(path).toStdString();
              first.sources = CurrentSources(file);
              if (first.sources) {
                first.cacheFile = MenuLayerCacheFile(cacheFolder);
                first.layer = ReadCachedLayer(first.cacheFile, *first.sources);
                if (!first.layer.isNull()) return first;
              }
            }
            first.picture = QImage(path);
            return first;
          })};
}

QImage FirstLayer(FirstPicture first, QSize size, QImage::Format format, const LayerPainter& paint) {
  if (!first.layer.isNull() && first.layer.size() == size && first.layer.format() == format) return first.layer;
  const bool fromCache = !first.layer.isNull();
  first.layer = QImage();
  QImage picture = fromCache ? QImage(first.path) : std::move(first.picture);
  QImage layer(size, format);
  paint(layer, picture);
  // Kept only when drawn from a picture, and so from the files the stamps name.
  if (first.sources && !picture.isNull() && !layer.isNull()) {
    const PixelGeometry geometry{static_cast<std::uint32_t>(layer.width()), static_cast<std::uint32_t>(layer.height()),
                                 static_cast<std::uint32_t>(layer.bytesPerLine()), static_cast<std::uint32_t>(layer.format())};
    WriteCachedPicture(first.cacheFile, *first.sources, geometry, layer.constBits());
  }
  return layer;
}

QImage PictureOf(FirstPicture first) {
  return first.picture.isNull() && !first.layer.isNull() ? QImage(first.path) : std::move(first.picture);
}

}  // namespace quiverly
