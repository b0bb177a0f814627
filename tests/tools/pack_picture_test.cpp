// The generated pictures: each one RESOURCE.ini names loads at the size it was painted for, and
// an award's frames move.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "common/program_folder.h"
#include "scorer/engine/effects/effect_table.h"
#include "tools/resource_pack/pack_layout.h"

namespace quiverly {
namespace {

// Checks the generated pictures the effect table names. The back slot and the two menu slots must
// load at the window size. Each award's frames sit at slot 10 × award number + frame index, and
// must load at the award size with no frame equal to the one before it. Load gives a null QImage
// for a path it cannot read.
QImage Load(const std::string& path) { return QImage(QString::fromStdString(path)); }

TEST(ResourcePack, EveryPictureLoadsAtItsSize) {
  SetProgramFolder(QUIVERLY_PACK_DIR);
  const EffectTable table = LoadEffectTable();
  for (int slot : {kSlotBack, kSlotMenu1, kSlotMenu2}) {
    const QImage image = Load(table.GetImagePath(slot));
    ASSERT_FALSE(image.isNull()) << table.GetImagePath(slot);
    EXPECT_EQ(image.size(), QSize(pack::kWindowWidth, pack::kWindowHeight)) << slot;
  }
  for (const AwardEffect& a : AwardEffects()) {
    const int frames = table.award[static_cast<std::size_t>(a.k)].iMax;
    // A default QImage is null, so the first frame of each award is compared with an empty image
    // and always differs.
    QImage previous;
    for (int i = 0; i < frames; ++i) {
      const std::string path = table.GetImagePath(10 * a.k + i);
      const QImage image = Load(path);
      ASSERT_FALSE(image.isNull()) << path;
      EXPECT_EQ(image.size(), QSize(pack::kAwardWidth, pack::kAwardHeight)) << path;
      EXPECT_NE(image, previous) << path << " repeats the frame before it";
      previous = image;
    }
  }
}

}  // namespace
}  // namespace quiverly
