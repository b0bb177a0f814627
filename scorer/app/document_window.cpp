/*
 * Shows a file in a non-modal dialog that holds a text browser and a Close button. ShowFile has
 * three outcomes: a missing file gets a bilingual message, an HTML file is loaded as a page whose
 * links open outside, and any other file is decoded by DecodeFileText and shown as plain text in a
 * fixed font. NeedsOwnViewer says whether a path should be shown in this window: a missing file,
 * or an existing non-HTML file whose bytes are not valid UTF-8.
 */
#include "scorer/app/document_window.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "common/codepage.h"
#include "common/qt/app_folder.h"

namespace quiverly {
namespace {

bool IsHtml(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  return suffix == QLatin1String("html") || suffix == QLatin1String("htm");
}

// A file that cannot be opened yields an empty array, so callers treat it like an empty file.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

DocumentWindow::DocumentWindow(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("documentWindow"));
  setModal(false);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  browser_->setOpenExternalLinks(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("閉じる / Close"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_);
  layout->addWidget(buttons);
  resize(900, 700);
}

void DocumentWindow::ShowFile(const QString& path) {
  setWindowTitle(QFileInfo(path).fileName() + QStringLiteral(" - Quiverly"));
  if (!QFileInfo(path).isFile()) {
    // The same window is reused from file to file, so the fixed font a text file set earlier is
    // undone here.
    browser_->setFont(QFont());
    browser_->setPlainText(QStringLiteral("ファイルがまだありません: %1\n\nThere is no file %1 yet.").arg(path));
    return;
  }
  if (IsHtml(path)) {
    // Resetting the font also matters here, so the page is not drawn in a fixed font left by an
    // earlier text file.
    browser_->setFont(QFont());
    browser_->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
    return;
  }
  // Result texts line their columns up with blanks.
  browser_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  const QByteArray bytes = ReadAll(path);
  browser_->setPlainText(ToQString(DecodeFileText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))));
}

QString DocumentWindow::Text() const { return browser_->toPlainText(); }

bool NeedsOwnViewer(const QString& path) {
  // The early return gives true for a missing file, so this window shows its "no file yet"
  // message, and false for an existing HTML file.
  if (IsHtml(path) || !QFileInfo(path).isFile()) return !QFileInfo(path).isFile();
  const QByteArray bytes = ReadAll(path);
  return !IsValidUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace quiverly
