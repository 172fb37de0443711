// Every caption of the window, in every language of po/, fits the room its
// control has in the fixed layout, measured in the window's own font on the
// offscreen platform. A failure names the language, the control and the
// overflow in pixels.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/catalog_store.h"
#include "platform/message_catalog.h"
#include "platform/translation.h"
#include "toolkit/application.h"
#include "toolkit/qt/application.h"
#include "toolkit/qt/face.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/qt_face.h"
#include "window/main.h"

namespace {

std::vector<std::string> Languages() {
  std::vector<std::string> languages{"en"};
  std::stringstream list(PG_LANGUAGES);
  for (std::string lang; std::getline(list, lang, ',');) languages.push_back(lang);
  return languages;
}

void UseLanguage(const std::string& lang) {
  if (lang == "en") {
    platform::UseCatalog(std::nullopt, "");
    return;
  }
  const auto bytes = platform::ReadCatalogFile(platform::CatalogPath(PG_BUILD_PREFIX, lang));
  ASSERT_TRUE(bytes) << "no catalog for " << lang;
  auto catalog = platform::MessageCatalog::Parse(*bytes);
  ASSERT_TRUE(catalog) << "the " << lang << " catalog does not read";
  platform::UseCatalog(std::move(catalog), lang);
}

QString TextOf(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (const auto* box = qobject_cast<const QGroupBox*>(widget)) return box->title();
  return {};
}

// Labels and check boxes size themselves to their text; what they may take
// is the row up to the next control on their right, or the parent's inside.
int RoomToTheRight(const QWidget* widget) {
  const QRect own = widget->geometry();
  int right = widget->parentWidget()->contentsRect().right() + 1;
  for (const QObject* object : widget->parentWidget()->children()) {
    const auto* sibling = qobject_cast<const QWidget*>(object);
    if (sibling == nullptr || sibling == widget || sibling->isWindow()) continue;
    const QRect other = sibling->geometry();
    const bool sameRow = other.top() < own.bottom() && other.bottom() > own.top();
    if (sameRow && other.left() > own.left()) right = std::min(right, other.left());
  }
  return right - own.left();
}

TEST(Captions, FitTheirControlsInEveryLanguage) {
  for (const std::string& lang : Languages()) {
    UseLanguage(lang);
    TForm1* form = nullptr;
    Application->CreateForm(form);
    QWidget* window = FaceWindow(form);
    window->show();
    QApplication::processEvents();
    int captions = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      const QString text = TextOf(widget);
      if (text.isEmpty()) continue;
      ++captions;
      const bool sizesItself = qobject_cast<QLabel*>(widget) || qobject_cast<QCheckBox*>(widget);
      const QSize needed =
          qobject_cast<QGroupBox*>(widget) ? widget->minimumSizeHint() : widget->sizeHint();
      const int room = sizesItself ? RoomToTheRight(widget) : widget->width();
      EXPECT_LE(needed.width(), room)
          << lang << ": " << widget->objectName().toStdString() << " \"" << text.toStdString()
          << "\" overflows by " << needed.width() - room << " px";
      if (!sizesItself) {
        EXPECT_LE(needed.height(), widget->height())
            << lang << ": " << widget->objectName().toStdString() << " \"" << text.toStdString()
            << "\" is " << needed.height() - widget->height() << " px too tall";
      }
    }
    EXPECT_GE(captions, 12) << lang << ": fewer captions than the window has";
    delete form;
    Form1 = nullptr;
  }
  platform::UseCatalog(std::nullopt, "");
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QtApplication::headlessAllowed = true;
  TApplication application(MakeQtFace(argc, argv));
  application.SetTitle("Password Generator");
  application.Initialize();
  return RUN_ALL_TESTS();
}
