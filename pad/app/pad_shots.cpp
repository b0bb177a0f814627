/*
 * Saves PNG pictures of the pad window into a folder, creating the folder first. The board picture
 * gets one shot per size with a hot spot tracked, the typed entry one shot with sample codes, and
 * the button pad one plain shot.
 */
#include "pad/app/pad_shots.h"

#include <QDir>
#include <QLineEdit>
#include <QPixmap>

#include "pad/app/frm_direct_input.h"
#include "pad/app/frm_direct_input2.h"
#include "pad/board_geometry.h"

namespace quiverly {

void TakePadShots(PadWindow& window, const QString& folder) {
  QDir().mkpath(folder);
  auto save = [&](const QString& name) { window.grab().save(QDir(folder).filePath(name)); };
  if (auto* board = qobject_cast<frmDirectInput*>(&window)) {
    for (int i = 0; i < kBoardSizeCount; ++i) {
      const int size = board->BoardSize();
      // A segment under the mouse, a different one at each size.
      const int spots[] = {0, 41, 60, 61};
      const TwipPoint p = HotSpotPoints()[static_cast<std::size_t>(spots[size])];
      const double shift = spots[size] == 61 ? 200 : 0;
      board->imgBoard->TrackPoint(QPointF((p.x + shift) / (size + 1) / kTwipsPerPixel, p.y / (size + 1) / kTwipsPerPixel));
      save(QStringLiteral("pad-board-size%1.png").arg(size));
      board->btnChgSize->click();
    }
  } else if (auto* typed = qobject_cast<frmDirectInput2*>(&window)) {
    typed->txtScore[0]->setText(QStringLiteral("T20"));
    typed->txtScore[1]->setText(QStringLiteral("S01"));
    typed->txtScore[2]->setText(QStringLiteral("d5"));
    save(QStringLiteral("pad-typed.png"));
  } else {
    save(QStringLiteral("pad-buttons.png"));
  }
}

}  // namespace quiverly
