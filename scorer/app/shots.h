#pragma once
// A short scripted session that saves pictures of the windows (menu, a running Count-Up, the end
// of the match, an award, each dialog, the splash) as PNG files, then ends the program.
#include <QString>

namespace quiverly {

class ScorerApp;

void TakeShots(ScorerApp& app, const QString& folder);

}  // namespace quiverly
