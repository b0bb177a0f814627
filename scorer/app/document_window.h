#pragma once
// A file shown in a window of the scorer's own: for a desktop that has no launcher, and for text
// in the Japanese code page, which a UTF-8 editor would show garbled.
#include <QDialog>
#include <QString>

class QTextBrowser;

namespace quiverly {

class DocumentWindow : public QDialog {
  Q_OBJECT
 public:
  explicit DocumentWindow(QWidget* parent = nullptr);

  // An HTML file as a page (its links and pictures work), any other file as text decoded from
  // CP932 or UTF-8; a file that is not there says so.
  void ShowFile(const QString& path);
  QString Text() const;

 private:
  QTextBrowser* browser_;
};

// Text the desktop's programs would read as UTF-8 and garble: the scorer shows it itself.
bool NeedsOwnViewer(const QString& path);

}  // namespace quiverly
