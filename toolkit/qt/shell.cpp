#include "toolkit/shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

void OpenURL(const std::string& url) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}
