#pragma once
// The picture the menu shows first, and the layer under the menu's controls drawn from it. A
// start decodes the picture and scales it onto the layer, the longest part of a start; the layer
// drawn once is kept in the user's cache folder and taken from there by the next start of the
// same size while the picture file and the program are unchanged.
#include <QImage>
#include <QSize>
#include <QString>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>

#include "common/picture_cache.h"

namespace quiverly {

struct FirstPicture {
  QString path;
  QImage picture;  // decoded; null when the cached layer was read instead
  QImage layer;    // the layer an earlier start drew from the picture, at that start's size
  std::optional<PictureSources> sources;  // none: not cached
  std::filesystem::path cacheFile;
};

// A backdrop slot's picture being read on another thread.
struct EarlyPicture {
  int slot = -1;
  std::future<FirstPicture> image;
};

// Starts reading the picture of a slot from `path`: the cached layer when `cacheFolder` holds one
// drawn from it, else the picture decoded. An empty cacheFolder: no cache.
EarlyPicture ReadPictureAhead(int slot, const QString& path, const std::filesystem::path& cacheFolder);

// Draws a layer of `size` under the controls with the picture.
using LayerPainter = std::function<void(QImage& layer, const QImage& picture)>;

// The layer of `size` and `format`: the cached one when it has them, else drawn from the picture
// (decoded now when only a layer of another size was found) and kept in the cache.
QImage FirstLayer(FirstPicture first, QSize size, QImage::Format format, const LayerPainter& paint);

// The decoded picture: as read ahead, or decoded now when the cached layer was read instead.
QImage PictureOf(FirstPicture first);

}  // namespace quiverly
