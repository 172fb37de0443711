#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <utility>

#include "toolkit/qt/application.h"
#include "toolkit/qt/face.h"

namespace {

// A share of the text Qt holds on the clipboard, which keeps it from being
// freed unwiped: Qt frees its own share when the clipboard changes hands or
// when Qt ends.
QString clipboardText;

}  // namespace

void QtFace::SetClipboardText(const std::string& text) {
  auto* data = new QMimeData;
  QString previous = std::exchange(clipboardText, TextFromUtf8(text));
  data->setText(clipboardText);
  // Clipboard managers that honour this hint (Klipper, CopyQ) keep the
  // password out of their history.
  data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
  QGuiApplication::clipboard()->setMimeData(data);
  // Qt has let the previous text go with the data that held it.
  WipeShared(previous);
}

void WipeClipboardText() {
  WipeShared(clipboardText);
  clipboardText.clear();
}
