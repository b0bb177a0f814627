#include "scorer/app/first_picture.h"

#include <QFile>
#include <QImageReader>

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
  FirstPicture first;
  first.path = path;
  if (!cacheFolder.empty()) {
    first.sources = CurrentSources(QFile::encodeName(path).toStdString());
    first.cacheFile = MenuLayerCacheFile(cacheFolder);
  }
  const bool cached = first.sources && CachedPictureIsOf(first.cacheFile, *first.sources);
  // Decoding looks through Qt's image plugins. They are listed here, on the calling thread, so
  // the reading thread finds the list made and never looks up Qt's library paths while an
  // application object is being built. A layer from the cache needs no plugin: a cached layer that
  // cannot be read after all leaves the picture to be decoded where the layer is drawn.
  if (!cached) QImageReader::supportedImageFormats();
  return {slot, std::async(std::launch::async, [first = std::move(first), cached]() mutable {
            if (cached) first.layer = ReadCachedLayer(first.cacheFile, *first.sources);
            else first.picture = QImage(first.path);
            return std::move(first);
          })};
}

QImage FirstLayer(FirstPicture first, QSize size, QImage::Format format, const LayerPainter& paint) {
  if (!first.layer.isNull() && first.layer.size() == size && first.layer.format() == format) return first.layer;
  first.layer = QImage();
  const QImage picture = PictureOf(first);
  QImage layer(size, format);
  paint(layer, picture);
  // Kept only when drawn from the picture, and so from the files the stamps name.
  if (first.sources && !picture.isNull() && !layer.isNull()) {
    const PixelGeometry geometry{static_cast<std::uint32_t>(layer.width()), static_cast<std::uint32_t>(layer.height()),
                                 static_cast<std::uint32_t>(layer.bytesPerLine()), static_cast<std::uint32_t>(layer.format())};
    WriteCachedPicture(first.cacheFile, *first.sources, geometry, layer.constBits());
  }
  return layer;
}

QImage PictureOf(FirstPicture first) {
  return first.picture.isNull() ? QImage(first.path) : std::move(first.picture);
}

}  // namespace quiverly
