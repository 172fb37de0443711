#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "toolkit/qt/application.h"
#include "toolkit/qt/runtime_folder.h"

void QtFace::OpenURL(const std::string& url) {
  // The browser may outlive the window and its private folder.
  WithSessionRuntimeFolder(
      [&url] { QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); });
}
