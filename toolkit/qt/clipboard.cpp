#include "toolkit/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "toolkit/qt/face.h"

void TClipboard::SetAsText(const std::string& text) {
  auto* data = new QMimeData;
  data->setText(TextFromUtf8(text));
  // Clipboard managers that honour this hint (Klipper, CopyQ) keep the
  // password out of their history.
  data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
  QGuiApplication::clipboard()->setMimeData(data);
}
