// Every caption of the window, in every language of po/, fits the room its
// control has in the fixed layout, mirrored where the language is written
// right to left, measured in the window's own font on the offscreen
// platform. A failure names the language, the control and the overflow in
// pixels.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <map>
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
#include "toolkit/translation.h"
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

// As the application does at its start, once the catalog is chosen.
void UseDirection() {
  QApplication::setLayoutDirection(RightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
}

QString TextOf(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (const auto* box = qobject_cast<const QGroupBox*>(widget)) return box->title();
  return {};
}

// Labels and check boxes size themselves to their text; what they may take
// is the row up to the next control where their text runs to (the right, or
// the left in a mirrored window), or the parent's inside.
int RoomAhead(const QWidget* widget) {
  const QRect own = widget->geometry();
  const bool mirrored = widget->layoutDirection() == Qt::RightToLeft;
  const QRect inside = widget->parentWidget()->contentsRect();
  int end = mirrored ? inside.left() : inside.right() + 1;
  for (const QObject* object : widget->parentWidget()->children()) {
    const auto* sibling = qobject_cast<const QWidget*>(object);
    if (sibling == nullptr || sibling == widget || sibling->isWindow()) continue;
    const QRect other = sibling->geometry();
    if (other.top() >= own.bottom() || other.bottom() <= own.top()) continue;
    if (mirrored && other.right() < own.right()) end = std::max(end, other.right() + 1);
    if (!mirrored && other.left() > own.left()) end = std::min(end, other.left());
  }
  return mirrored ? own.right() + 1 - end : end - own.left();
}

TEST(Captions, FitTheirControlsInEveryLanguage) {
  for (const std::string& lang : Languages()) {
    UseLanguage(lang);
    UseDirection();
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
      const int room = sizesItself ? RoomAhead(widget) : widget->width();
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
  UseDirection();
}

// In a right-to-left language each control the form places by hand stands as
// far from its box's right edge as it stands from the left in English, and
// the two edit fields keep reading left to right.
TEST(Mirroring, PutsEachControlAtTheMirroredPlace) {
  struct Place {
    int left, right;
  };
  std::map<std::string, Place> english;
  for (const std::string lang : {"en", "ar", "he", "fa"}) {
    UseLanguage(lang);
    UseDirection();
    TForm1* form = nullptr;
    Application->CreateForm(form);
    QWidget* window = FaceWindow(form);
    window->show();
    QApplication::processEvents();
    int placed = 0;
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
      for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const std::string name = child->objectName().toStdString();
        const int fromRight = box->width() - child->geometry().right() - 1;
        ++placed;
        if (lang == "en") {
          english[name] = {child->x(), fromRight};
          continue;
        }
        ASSERT_EQ(english.count(name), 1u) << name;
        EXPECT_EQ(fromRight, english[name].left) << lang << ": " << name;
        // A control that kept its size (not a caption) mirrors whole.
        if (!qobject_cast<QLabel*>(child) && !qobject_cast<QCheckBox*>(child)) {
          EXPECT_EQ(child->x(), english[name].right) << lang << ": " << name;
        }
      }
    }
    EXPECT_GE(placed, 12) << lang;
    for (const char* edit : {"Edit1", "Edit2"}) {
      const auto* field = window->findChild<QLineEdit*>(edit);
      ASSERT_NE(field, nullptr) << edit;
      EXPECT_EQ(field->layoutDirection(), Qt::LeftToRight) << lang << ": " << edit;
    }
    EXPECT_EQ(window->layoutDirection(), lang == "en" ? Qt::LeftToRight : Qt::RightToLeft) << lang;
    delete form;
    Form1 = nullptr;
  }
  platform::UseCatalog(std::nullopt, "");
  UseDirection();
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
