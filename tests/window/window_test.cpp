// Drives the real TForm1, built from its form description, on the offscreen platform.

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDirIterator>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "generator/character_sets.h"
#include "generator/options.h"
#include "platform/message_catalog.h"
#include "platform/tools/version_record_writer.h"
#include "platform/translation.h"
#include "tests/platform/make_catalog.h"
#include "toolkit/application.h"
#include "toolkit/qt/application.h"
#include "toolkit/qt/bevel.h"
#include "toolkit/qt/bit_btn.h"
#include "toolkit/qt/face.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/image.h"
#include "toolkit/qt/qt_face.h"
#include "toolkit/qt/spin_edit.h"
#include "window/main.h"

namespace {

// What a control's size is after loading: the stored one, the one its caption
// needs, or the stored width with the height its font needs.
enum class Sizing { Kept, FitsText, FitsHeight };

// One control's expected state. `parent` is the object name of the Qt parent, and `text` is
// whatever TextOf reads from the widget.
struct ControlRow {
  const char* name;
  const char* kind;
  const char* parent;
  // Position and size as stored; inside a group box the position counts from the box's contents,
  // not from its outer edge.
  QRect stored;
  Sizing sizing;
  const char* text;  // caption, title, text or spin value
  const char* hint;
  bool enabled;
  bool checked;  // check boxes only
};

// The controls as the form description stores them, before any handler ran.
const ControlRow kControls[] = {
    {"GroupBox1",
     "TGroupBox",
     "ClientArea",
     {5, 5, 525, 137},
     Sizing::Kept,
     " Options ",
     "",
     true,
     false},
    {"SpinEdit1",
     "TSpinEdit",
     "GroupBox1",
     {81, 14, 50, 23},
     Sizing::FitsHeight,
     "15",
     "",
     true,
     false},
    {"SpinEdit2",
     "TSpinEdit",
     "GroupBox1",
     {81, 64, 50, 23},
     Sizing::FitsHeight,
     "20",
     "",
     false,
     false},
    {"Label1",
     "TLabel",
     "GroupBox1",
     {9, 18, 49, 15},
     Sizing::FitsText,
     "Min. size:",
     "",
     true,
     false},
    {"Label2",
     "TLabel",
     "GroupBox1",
     {9, 64, 51, 15},
     Sizing::FitsText,
     "Max. size:",
     "",
     false,
     false},
    {"CheckBox1",
     "TCheckBox",
     "GroupBox1",
     {9, 40, 70, 19},
     Sizing::FitsText,
     "Fixed size",
     "",
     true,
     true},
    {"CheckBox2",
     "TCheckBox",
     "GroupBox1",
     {177, 14, 137, 19},
     Sizing::FitsText,
     "Lowercase letters (a-z)",
     "",
     true,
     true},
    {"CheckBox3",
     "TCheckBox",
     "GroupBox1",
     {177, 32, 149, 19},
     Sizing::FitsText,
     "UPPERCASE letters (A-Z)",
     "",
     true,
     true},
    {"CheckBox4",
     "TCheckBox",
     "GroupBox1",
     {177, 50, 97, 19},
     Sizing::FitsText,
     "Numbers (0-9)",
     "",
     true,
     true},
    {"CheckBox5",
     "TCheckBox",
     "GroupBox1",
     {372, 32, 115, 19},
     Sizing::FitsText,
     "Unique characters",
     "No similar character will be generated",
     true,
     true},
    {"CheckBox6",
     "TCheckBox",
     "GroupBox1",
     {372, 15, 114, 19},
     Sizing::FitsText,
     "Special characters",
     "Special characters as:$@&#!+%.,;-=",
     true,
     true},
    {"CheckBox7",
     "TCheckBox",
     "GroupBox1",
     {372, 56, 20, 19},
     Sizing::FitsText,
     "",
     "",
     true,
     false},
    {"Edit2",
     "TEdit",
     "GroupBox1",
     {392, 56, 107, 23},
     Sizing::FitsHeight,
     "",
     "Your characters goes here",
     true,
     false},
    {"Image1",
     "TImage",
     "GroupBox1",
     {134, 20, 20, 20},
     Sizing::Kept,
     "",
     "At least 8 character recommended!",
     true,
     false},
    {"Bevel1", "TBevel", "GroupBox1", {156, 14, 8, 94}, Sizing::Kept, "", "", true, false},
    {"GroupBox2",
     "TGroupBox",
     "ClientArea",
     {5, 147, 525, 141},
     Sizing::Kept,
     " Result ",
     "",
     true,
     false},
    {"Edit1", "TEdit", "GroupBox2", {9, 8, 494, 23}, Sizing::FitsHeight, "", "", true, false},
    {"BitBtn1",
     "TBitBtn",
     "GroupBox2",
     {32, 40, 248, 58},
     Sizing::Kept,
     "Generate password",
     "",
     true,
     false},
    {"BitBtn2",
     "TBitBtn",
     "GroupBox2",
     {301, 68, 185, 30},
     Sizing::Kept,
     "Copy to Clipboard",
     "",
     true,
     false},
};

// The controls that take the focus by Tab, in order. Labels, the picture, the bevel and the group
// boxes have no place here.
const char* const kTabOrder[] = {"SpinEdit1", "SpinEdit2", "CheckBox1", "CheckBox2", "CheckBox3",
                                 "CheckBox4", "CheckBox5", "CheckBox6", "CheckBox7", "Edit2",
                                 "Edit1",     "BitBtn1",   "BitBtn2"};

// A spin edit is read through its inner line edit, which shows the text as typed and not the
// limited value. A widget of none of these kinds gives a null string, which compares equal to the
// empty text in the table.
QString TextOf(QWidget* widget) {
  if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->title();
  if (auto* spin = qobject_cast<SpinEditWidget*>(widget)) return spin->lineEdit()->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  return {};
}

// The code points of a password; the generator draws whole characters.
std::u32string CodePoints(const QString& text) {
  // Joins surrogate pairs, so a character beyond the 16-bit plane counts once, where QString::size
  // would count two.
  return text.toStdU32String();
}

// Each char passes through unsigned char first; a negative char would otherwise widen to a huge
// code point. Characters that occur in two sets are kept twice, so the size is the sum of the
// sets' sizes.
std::u32string Pool(std::initializer_list<std::string_view> sets) {
  std::u32string pool;
  for (auto set : sets)
    for (char c : set) pool += static_cast<char32_t>(static_cast<unsigned char>(c));
  return pool;
}

}  // namespace

// Stands in for the browser.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  // Keeps only the pointer: the list belongs to the caller and must outlive the catcher.
  explicit UrlCatcher(QList<QUrl>* opened) : Opened(opened) {}

 public slots:
  // Called by its name through Qt's meta-object, so it has to stay a slot and match the "open"
  // given to setUrlHandler.
  void open(const QUrl& url) { Opened->append(url); }

 private:
  QList<QUrl>* Opened;
};

// QtTest runs init before and cleanup after each test slot, so tests share no form. Only private
// slots are run as tests, which is why the helpers stand in the plain private section.
class WindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> Form;

  // The Qt objects behind the form and its components.
  FormWindow* Window() const { return FaceWindow(Form.get()); }
  // The overloads tie each component type to its Qt widget in one place, so a test cannot ask for
  // the wrong widget class.
  static SpinEditWidget* Face(TSpinEdit* c) { return FaceObject<SpinEditWidget>(c); }
  static QCheckBox* Face(TCheckBox* c) { return FaceObject<QCheckBox>(c); }
  static QLineEdit* Face(TEdit* c) { return FaceObject<QLineEdit>(c); }
  static QLabel* Face(TLabel* c) { return FaceObject<QLabel>(c); }
  static ImageWidget* Face(TImage* c) { return FaceObject<ImageWidget>(c); }
  static BitBtnWidget* Face(TBitBtn* c) { return FaceObject<BitBtnWidget>(c); }
  static QMenuBar* Face(TMainMenu* c) { return FaceObject<QMenuBar>(c); }
  static QAction* Face(TMenuItem* c) { return FaceObject<QAction>(c); }
  // Has a name of its own because it takes the same argument type as the Face overload for
  // commands: an item that opens a submenu is backed by a QMenu, a command by a QAction.
  static QMenu* Menu(TMenuItem* c) { return FaceObject<QMenu>(c); }

  // The first show runs FormShow, activation runs FormActivate.
  void ShowForm() {
    // A failed QVERIFY returns from this helper only; the test that called it goes on, though it
    // is already marked as failed.
    Window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(Window()));
    Window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Window()));
  }

  // Searches the whole tree below the window by object name and gives null when nothing matches.
  QWidget* Named(const char* name) { return Window()->findChild<QWidget*>(name); }

  // Replaces the field's content by keyboard, as a user would. The field passes through the steps
  // in between: "30" is first empty, then "3", and handlers run for these too. With an empty text
  // the field is just cleared.
  void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    // keyClicks takes ASCII only; a key event carries any character.
    for (QChar ch : text)
      QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }

  // A real click at the middle of the button, so the button must be enabled and able to take the
  // mouse.
  void Generate() { QTest::mouseClick(Face(Form->BitBtn1), Qt::LeftButton); }

  // The controls a password is made from: class boxes, user characters, lengths.
  void SetChoice(bool lower, bool upper, bool digits, bool special, bool own,
                 const QString& ownText) {
    // The lengths and CheckBox5 are not touched and keep what the test gave them before.
    Face(Form->CheckBox2)->setChecked(lower);
    Face(Form->CheckBox3)->setChecked(upper);
    Face(Form->CheckBox4)->setChecked(digits);
    Face(Form->CheckBox6)->setChecked(special);
    Face(Form->CheckBox7)->setChecked(own);
    TypeInto(Face(Form->Edit2), ownText);
  }

 private slots:
  // Loads the form but does not show it, so a test that skips ShowForm sees the stored state
  // before the show and activation handlers.
  void init() {
    Form = std::make_unique<TForm1>();
    Form->LoadFromFormDescription();
  }

  void cleanup() { Form.reset(); }

  void controlsAreStoredAsDescribed() {
    for (const auto& row : kControls) {
      QWidget* widget = Named(row.name);
      QVERIFY2(widget, row.name);
      // The class name is asked of the component, while the checks around it read the Qt widget
      // behind it.
      QCOMPARE(QString::fromStdString(Form->FindComponent(row.name)->ClassName()),
               QString(row.kind));
      QCOMPARE(widget->parentWidget()->objectName(), QString(row.parent));
      QCOMPARE(TextOf(widget), QString(row.text));
      QCOMPARE(widget->toolTip(), QString(row.hint));
      QVERIFY2(widget->isEnabled() == row.enabled, row.name);
      // isVisible would be false for every control here, as the window has not been shown;
      // isHidden tells only whether the control itself was hidden.
      QVERIFY2(!widget->isHidden(), row.name);
      if (auto* box = qobject_cast<QCheckBox*>(widget))
        QVERIFY2(box->isChecked() == row.checked, row.name);
    }
    QCOMPARE(Window()->windowTitle(), QString("Password Generator"));
    QCOMPARE(Face(Form->SpinEdit1)->minValue(), 0);
    QCOMPARE(Face(Form->SpinEdit1)->maxValue(), 100);
    QCOMPARE(Face(Form->SpinEdit1)->increment(), 1);
    QCOMPARE(Face(Form->SpinEdit2)->minValue(), 0);
    QCOMPARE(Face(Form->SpinEdit2)->maxValue(), 100);
    QCOMPARE(Face(Form->SpinEdit2)->increment(), 1);
    // The picture itself measures 16 by 16 pixels, less than the 20 by 20 of its control.
    QVERIFY(Face(Form->Image1)->pixmap().size() == QSize(16, 16));
    QVERIFY(Face(Form->Image1)->pixmap().hasAlphaChannel());
    QVERIFY(!Window()->windowIcon().isNull());
    QVERIFY(Window()->windowIcon().availableSizes().contains(QSize(96, 96)));
  }

  void onlyTheFourHintedControlsHaveHints() {
    QStringList hinted;
    // Walks all widgets instead of the table, so a hint on an inner or unlisted widget is found
    // too.
    for (QWidget* widget : Window()->findChildren<QWidget*>())
      if (!widget->toolTip().isEmpty()) hinted << widget->objectName();
    // Sorted, so that the result does not depend on the order in which the children were made.
    hinted.sort();
    QCOMPARE(hinted, QStringList({"CheckBox5", "CheckBox6", "Edit2", "Image1"}));
  }

  void geometryFollowsTheLayoutRules() {
    ShowForm();
    QCOMPARE(Window()->centralWidget()->size(), QSize(535, 293));
    // Equal limits are what makes the window's size fixed; the maximize button has to be missing
    // as well.
    QCOMPARE(Window()->minimumSize(), Window()->maximumSize());
    QVERIFY(!(Window()->windowFlags() & Qt::WindowMaximizeButtonHint));
    for (const auto& row : kControls) {
      QWidget* widget = Named(row.name);
      // Stays at 0,0 for the two group boxes. For a control inside a box it is the corner of the
      // box's contents: if these began at 1,16, SpinEdit1, stored at 81,14, would be expected at
      // 82,30.
      QPoint origin;
      if (auto* box = qobject_cast<QGroupBox*>(widget->parentWidget()))
        origin = box->contentsRect().topLeft();
      QSize size = row.stored.size();
      // FitsText takes width and height from the widget's own hint. FitsHeight replaces the height
      // alone, so SpinEdit1 stays 50 wide whatever the font.
      if (row.sizing == Sizing::FitsText) size = widget->sizeHint();
      if (row.sizing == Sizing::FitsHeight) size.setHeight(widget->sizeHint().height());
      const QRect want(origin + row.stored.topLeft(), size);
      QVERIFY2(widget->geometry() == want,
               qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, want %6,%7 %8x%9")
                              .arg(row.name)
                              .arg(widget->x())
                              .arg(widget->y())
                              .arg(widget->width())
                              .arg(widget->height())
                              .arg(want.x())
                              .arg(want.y())
                              .arg(want.width())
                              .arg(want.height())));
      // A caption that grew with the font must still lie inside its parent, or it would be cut
      // off.
      QVERIFY2(widget->parentWidget()->rect().contains(widget->geometry()), row.name);
    }
  }

  // Neighbours that sit close together in the stored layout must not run into
  // each other once the captions take the room the font needs.
  void neighboursDoNotOverlap() {
    ShowForm();
    // The two controls of a pair share a parent, so their geometries use the same coordinates and
    // can be compared directly.
    const std::pair<const char*, const char*> kNeighbours[] = {
        {"Label1", "SpinEdit1"},    {"Label2", "SpinEdit2"},    {"SpinEdit1", "Image1"},
        {"Image1", "Bevel1"},       {"CheckBox1", "Bevel1"},    {"CheckBox1", "SpinEdit1"},
        {"CheckBox1", "SpinEdit2"}, {"CheckBox2", "CheckBox6"}, {"CheckBox3", "CheckBox5"},
        {"CheckBox4", "CheckBox7"}, {"CheckBox4", "Edit2"},     {"CheckBox7", "Edit2"},
        {"CheckBox5", "Edit2"},     {"Bevel1", "CheckBox2"},    {"Edit1", "BitBtn1"},
        {"Edit1", "BitBtn2"},       {"BitBtn1", "BitBtn2"},     {"GroupBox1", "GroupBox2"},
    };
    for (const auto& [a, b] : kNeighbours)
      QVERIFY2(!Named(a)->geometry().intersects(Named(b)->geometry()),
               qPrintable(QStringLiteral("%1 and %2").arg(a, b)));
  }

  void tabOrderRunsThroughBothGroups() {
    ShowForm();
    Face(Form->CheckBox1)->click();  // free length, so the maximum field takes focus too
    Face(Form->SpinEdit1)->setFocus();
    QSet<QString> names;
    for (const char* name : kTabOrder) names.insert(name);
    QStringList visited;
    // One round more than there are controls: the extra Tab has to lead back to the first.
    for (std::size_t i = 0; i <= std::size(kTabOrder); ++i) {
      // The focus may sit on an inner widget, such as a spin edit's line edit, so the search
      // climbs to the nearest listed control.
      QWidget* focus = QApplication::focusWidget();
      while (focus && focus != Window() && !names.contains(focus->objectName()))
        focus = focus->parentWidget();
      // Running out of parents, or reaching the window, leaves a name that cannot match the
      // expected list.
      visited << (focus ? focus->objectName() : QString("(none)"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QStringList want;
    for (const char* name : kTabOrder) want << name;
    want << kTabOrder[0];
    QCOMPARE(visited, want);
  }

  void menuHoldsHelpWithTwoCommands() {
    QCOMPARE(Window()->menuBar(), Face(Form->MainMenu1));
    // The bar's only action is the one that belongs to the submenu, so the same item is reached as
    // a menu and as an action.
    QCOMPARE(Face(Form->MainMenu1)->actions(),
             QList<QAction*>({Menu(Form->MenuItem1)->menuAction()}));
    QCOMPARE(Menu(Form->MenuItem1)->title(), QString("Help"));
    QCOMPARE(Menu(Form->MenuItem1)->actions(),
             QList<QAction*>({Face(Form->MenuItem5), Face(Form->MenuItem2)}));
    QCOMPARE(Face(Form->MenuItem5)->text(), QString("About"));
    QCOMPARE(Face(Form->MenuItem2)->text(), QString("Check for new version"));
    for (QAction* item :
         {Menu(Form->MenuItem1)->menuAction(), Face(Form->MenuItem5), Face(Form->MenuItem2)}) {
      QVERIFY(item->shortcut().isEmpty());
      QVERIFY(!item->isCheckable());
      QVERIFY(item->icon().isNull());
      QVERIFY(item->isEnabled() && item->isVisible());
      // In Qt an ampersand would mark a mnemonic letter, so the captions carry none.
      QVERIFY(!item->text().contains('&'));
    }
  }

  void buttonsAreNeverDefault() {
    ShowForm();
    int presses = 0;
    for (QPushButton* button : {static_cast<QPushButton*>(Face(Form->BitBtn1)),
                                static_cast<QPushButton*>(Face(Form->BitBtn2))}) {
      // Both flags matter: an autoDefault button in a dialog can become the default one as the
      // focus moves.
      QVERIFY(!button->isDefault() && !button->autoDefault());
      connect(button, &QPushButton::clicked, this, [&] { ++presses; });
    }
    // A second witness beside the click counter: generating would replace this text.
    Face(Form->Edit1)->setText("kept");
    for (QWidget* field :
         {static_cast<QWidget*>(Face(Form->Edit1)), static_cast<QWidget*>(Face(Form->Edit2)),
          static_cast<QWidget*>(Face(Form->SpinEdit1)->lineEdit())}) {
      // The focus is set again for each field, so the three keys go to the field under test.
      field->setFocus();
      for (auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) QTest::keyClick(field, key);
    }
    QCOMPARE(presses, 0);
    QCOMPARE(Face(Form->Edit1)->text(), QString("kept"));
    // Escape must not have closed the window either.
    QVERIFY(Window()->isVisible());
  }

  // Each scenario starts from the shown window (minimum 15, fixed size).
  void lengthControlsFollowTheRules() {
    // What one step leaves behind. `maxLow` is the lower bound of the maximum field, which follows
    // the minimum's value; `picture` is whether the warning picture is visible.
    struct State {
      int min, max, maxLow;
      bool fixed, maxEnabled, picture;
    };
    enum class Op { None, TypeMin, TypeMax, UpMin, DownMax, ToggleFixed };
    // `text` is read by TypeMin and TypeMax alone; the other operations ignore it.
    struct Step {
      Op op;
      const char* text;
      State want;
    };
    struct Scenario {
      const char* name;
      std::vector<Step> steps;
    };
    // In fixed size the maximum equals the minimum. In a free range it stays until the minimum
    // passes it: with 5 and 30, typing 40 lifts the maximum to 40. Its lower bound moves along, so
    // typing 3 over a minimum of 15 gives 15. The picture shows below 8: 7 shows it, 8 does not.
    const Scenario kScenarios[] = {
        {"start", {{Op::None, "", {15, 15, 15, true, false, false}}}},
        {"picture follows the minimum",
         {{Op::TypeMin, "7", {7, 7, 7, true, false, true}},
          {Op::TypeMin, "8", {8, 8, 8, true, false, false}},
          {Op::TypeMin, "0", {0, 0, 0, true, false, true}}}},
        {"up arrow in fixed size", {{Op::UpMin, "", {16, 16, 16, true, false, false}}}},
        {"free range keeps the larger maximum",
         {{Op::ToggleFixed, "", {15, 15, 15, false, true, false}},
          {Op::TypeMin, "10", {10, 15, 10, false, true, false}},
          {Op::TypeMax, "30", {10, 30, 10, false, true, false}},
          {Op::TypeMin, "5", {5, 30, 5, false, true, true}},
          {Op::TypeMin, "40", {40, 40, 40, false, true, false}}}},
        {"clearing fixed size shows its value",
         {{Op::TypeMin, "12", {12, 12, 12, true, false, false}},
          {Op::ToggleFixed, "", {12, 12, 12, false, true, false}}}},
        {"ticking fixed size again drops the maximum",
         {{Op::ToggleFixed, "", {15, 15, 15, false, true, false}},
          {Op::TypeMax, "30", {15, 30, 15, false, true, false}},
          {Op::ToggleFixed, "", {15, 15, 15, true, false, false}}}},
        {"above the range", {{Op::TypeMin, "150", {100, 100, 100, true, false, false}}}},
        {"below the range", {{Op::TypeMin, "-3", {0, 0, 0, true, false, true}}}},
        {"empty minimum keeps everything", {{Op::TypeMin, "", {15, 15, 15, true, false, false}}}},
        {"maximum held at the minimum",
         {{Op::ToggleFixed, "", {15, 15, 15, false, true, false}},
          {Op::TypeMax, "3", {15, 15, 15, false, true, false}},
          {Op::DownMax, "", {15, 15, 15, false, true, false}}}},
    };
    for (const auto& scenario : kScenarios) {
      // A scenario needs a fresh form, since the harness calls init once for the whole test. The
      // old form goes first: init alone would build the new one while the old still lives.
      cleanup();
      init();
      ShowForm();
      int stepNo = 0;
      for (const auto& step : scenario.steps) {
        ++stepNo;
        switch (step.op) {
          case Op::None:
            break;
          case Op::TypeMin:
            TypeInto(Face(Form->SpinEdit1)->lineEdit(), step.text);
            break;
          case Op::TypeMax:
            TypeInto(Face(Form->SpinEdit2)->lineEdit(), step.text);
            break;
          case Op::UpMin:
            // The key goes to the inner line edit, where it would arrive while a user edits the
            // field.
            QTest::keyClick(Face(Form->SpinEdit1)->lineEdit(), Qt::Key_Up);
            break;
          case Op::DownMax:
            QTest::keyClick(Face(Form->SpinEdit2)->lineEdit(), Qt::Key_Down);
            break;
          case Op::ToggleFixed:
            QTest::mouseClick(Face(Form->CheckBox1), Qt::LeftButton);
            break;
        }
        // Read from the Qt widgets, so the state is the one on screen and not the components' own
        // idea of it.
        const State got{Face(Form->SpinEdit1)->value(),     Face(Form->SpinEdit2)->value(),
                        Face(Form->SpinEdit2)->minValue(),  Face(Form->CheckBox1)->isChecked(),
                        Face(Form->SpinEdit2)->isEnabled(), Face(Form->Image1)->isVisible()};
        const State& want = step.want;
        // One check covers six values, so the message spells out all of them.
        const QString where = QStringLiteral(
                                  "%1, step %2: min %3 max %4 low %5 fixed %6 "
                                  "enabled %7 picture %8")
                                  .arg(scenario.name)
                                  .arg(stepNo)
                                  .arg(got.min)
                                  .arg(got.max)
                                  .arg(got.maxLow)
                                  .arg(got.fixed)
                                  .arg(got.maxEnabled)
                                  .arg(got.picture);
        QVERIFY2(got.min == want.min && got.max == want.max && got.maxLow == want.maxLow &&
                     got.fixed == want.fixed && got.maxEnabled == want.maxEnabled &&
                     got.picture == want.picture,
                 qPrintable(where));
        // The maximum's label is enabled and disabled together with its field.
        QVERIFY2(Face(Form->Label2)->isEnabled() == want.maxEnabled, qPrintable(where));
      }
    }
  }

  void typedTextStaysAsTyped() {
    ShowForm();
    TypeInto(Face(Form->SpinEdit1)->lineEdit(), "150");
    QCOMPARE(Face(Form->SpinEdit1)->lineEdit()->text(), QString("150"));
    // The first field keeps what was typed, though its value is 100. The second was set by the
    // program and so shows the limited value.
    QCOMPARE(Face(Form->SpinEdit2)->lineEdit()->text(), QString("100"));
  }

  // Which box feeds which field of the options record.
  void generateCopiesTheBoxesIntoTheOptions() {
    ShowForm();
    struct Case {
      const char* untick;
      // A pointer to the member, so that one loop can check five different fields.
      bool TDadIzi::*field;
    };
    const Case kCases[] = {{"CheckBox2", &TDadIzi::UseLower},
                           {"CheckBox3", &TDadIzi::UseUpper},
                           {"CheckBox4", &TDadIzi::UseDigits},
                           {"CheckBox6", &TDadIzi::UseSpecial},
                           {"CheckBox5", &TDadIzi::Unique}};
    for (const auto& c : kCases) {
      // Unticked first, then ticked: each box is back on before the next one is tried, so at most
      // one class is off at a time.
      for (bool ticked : {false, true}) {
        Window()->findChild<QCheckBox*>(c.untick)->setChecked(ticked);
        Generate();
        QVERIFY2(GenOptions.*(c.field) == ticked, c.untick);
      }
    }
    Generate();
    // Fixed size is still on, so both lengths are the stored 15.
    QCOMPARE(GenOptions.MinLen, 15);
    QCOMPARE(GenOptions.MaxLen, 15);
    QVERIFY(GenOptions.UseLower && GenOptions.UseUpper && GenOptions.UseDigits &&
            GenOptions.UseSpecial && GenOptions.Unique);
    // CheckBox7 is unticked, so no characters of the user's own are passed on.
    QVERIFY(GenOptions.CustomChars.empty());
  }

  void generateFromTheStartState() {
    ShowForm();
    Generate();
    const auto pool = Pool({LowerSet, UpperSet, DigitSet, SpecialSet});
    // Pins the size of the four sets, so a character added to or dropped from them is noticed
    // here.
    QCOMPARE(pool.size(), std::size_t{74});
    const auto password = CodePoints(Face(Form->Edit1)->text());
    QCOMPARE(password.size(), std::size_t{15});
    for (std::size_t i = 0; i < password.size(); ++i)
      QVERIFY2(pool.find(password[i]) != std::u32string::npos,
               qPrintable(QStringLiteral("character %1 is outside the pool").arg(i)));
  }

  // Both ends of the range can be drawn.
  void generateWithAFreeRange() {
    ShowForm();
    Face(Form->CheckBox1)->click();
    // The minimum goes first. Typing "12" then passes through "1", which is held at 8, and ends at
    // 12.
    TypeInto(Face(Form->SpinEdit1)->lineEdit(), "8");
    TypeInto(Face(Form->SpinEdit2)->lineEdit(), "12");
    std::set<std::size_t> lengths;
    // If the five lengths are drawn evenly, 200 rounds miss a given one with a chance of 0.8 to
    // the power of 200, about 4 in 10^20.
    for (int i = 0; i < 200; ++i) {
      Generate();
      lengths.insert(CodePoints(Face(Form->Edit1)->text()).size());
    }
    QString seen;
    for (std::size_t length : lengths) seen += QString::number(length) + ' ';
    // The set is ordered, so the text lists the lengths ascending, and a failure shows which one
    // is missing.
    QCOMPARE(seen, QString("8 9 10 11 12 "));
  }

  void generateFromTheUsersChoice() {
    struct Case {
      const char* name;
      bool lower, upper, digits, special, own;
      const char* ownText;
      std::u32string pool;  // empty: the result field is emptied
      std::string customChars;
    };
    // The pool tells which characters may appear; `customChars` is the text as handed over, in
    // UTF-8. Blanks and repeats stay in it: " a a" is passed on whole, while the password holds
    // only blanks and a's.
    const Case kCases[] = {
        {"nothing chosen", false, false, false, false, false, "", U"", ""},
        {"own box ticked, field empty", false, false, false, false, true, "", U"", ""},
        {"only xyz", false, false, false, false, true, "xyz", U"xyz", "xyz"},
        {"own text ignored while unticked", false, false, true, false, false, "~^", U"0123456789",
         ""},
        {"own text outside ASCII", false, false, false, false, true, "äö€", U"äö€",
         "\xC3\xA4\xC3\xB6\xE2\x82\xAC"},
        {"own text with blanks and repeats", false, false, false, false, true, " a a", U" a",
         " a a"},
    };
    ShowForm();
    for (const auto& c : kCases) {
      SetChoice(c.lower, c.upper, c.digits, c.special, c.own, QString::fromUtf8(c.ownText));
      // Shows that an empty pool really clears the field and does not merely leave it alone.
      Face(Form->Edit1)->setText("earlier text");
      Generate();
      QVERIFY2(GenOptions.CustomChars == c.customChars, c.name);
      const auto password = CodePoints(Face(Form->Edit1)->text());
      if (c.pool.empty()) {
        QVERIFY2(password.empty(), c.name);
        continue;
      }
      // The length holds for tiny pools as well: "xyz" gives 15 characters although CheckBox5 is
      // still ticked.
      QVERIFY2(password.size() == 15, c.name);
      for (char32_t ch : password) QVERIFY2(c.pool.find(ch) != std::u32string::npos, c.name);
    }
  }

  void byteOrderMarkStaysInTheFieldsButNotInPasswords() {
    // U+FEFF is not seen, so the pool leaves it out (a decision: a password
    // would look shorter than it is); the field keeps it as pasted.
    ShowForm();
    SetChoice(false, false, false, false, true, "");
    Face(Form->Edit2)->setText(QString(QChar(0xFEFF)));  // as pasted: it has no key
    Generate();
    // The mark was the only character chosen, so the pool is empty and the result is too.
    QCOMPARE(Face(Form->Edit1)->text(), QString());
    QCOMPARE(Face(Form->Edit2)->text(), QString(QChar(0xFEFF)));
    // It is also the byte order mark, which a UTF-8 decoder may drop from the
    // start of its input: text set in a field keeps it.
    Form->Edit1->SetText(
        "\xEF\xBB\xBF"
        "ab");
    // The three bytes come back as one character in front of "ab". The literal above is split
    // because a and b would otherwise count as further digits of the hex escape.
    QCOMPARE(Face(Form->Edit1)->text(), QChar(0xFEFF) + QStringLiteral("ab"));
  }

  void generateTwiceReplacesTheFirst() {
    ShowForm();
    Generate();
    const QString first = Face(Form->Edit1)->text();
    Generate();
    QCOMPARE(CodePoints(Face(Form->Edit1)->text()).size(), std::size_t{15});
    // A repeat by chance, with 15 characters drawn from a pool of 74, is too rare to disturb the
    // test.
    QVERIFY2(Face(Form->Edit1)->text() != first, "the second password equals the first");
  }

  void copyPutsTheFieldOnTheClipboard() {
    ShowForm();
    QClipboard* clipboard = QGuiApplication::clipboard();
    struct Case {
      const char* name;
      // Brings the field into the state to be copied. It runs after the clipboard has been filled
      // with other text.
      std::function<void()> prepare;
    };
    const Case kCases[] = {
        {"generated", [&] { Generate(); }},
        {"edited by the user",
         [&] {
           Generate();
           Face(Form->Edit1)->setFocus();
           // Moves the cursor behind the password, so the typed characters are appended to it.
           QTest::keyClick(Face(Form->Edit1), Qt::Key_End);
           QTest::sendKeyEvent(QTest::Click, Face(Form->Edit1), Qt::Key_unknown, "ü!",
                               Qt::NoModifier);
         }},
        {"typed text", [&] { TypeInto(Face(Form->Edit1), "hello, wörld"); }},
        {"empty", [&] { Face(Form->Edit1)->clear(); }},
    };
    for (const auto& c : kCases) {
      // Makes a copy that does nothing visible, above all in the empty case: there the old text
      // has to give way to an empty one.
      clipboard->setText("earlier clipboard text");
      c.prepare();
      QTest::mouseClick(Face(Form->BitBtn2), Qt::LeftButton);
      QVERIFY2(clipboard->text() == Face(Form->Edit1)->text(), c.name);
      // The exact list of formats is compared, so an added one, such as HTML, fails too. The
      // second format is the hint by which clipboard managers that know it keep the text out of
      // their history.
      QStringList formats = clipboard->mimeData()->formats();
      formats.sort();
      QVERIFY2(formats == QStringList({"text/plain", "x-kde-passwordManagerHint"}), c.name);
      QVERIFY2(clipboard->mimeData()->data("x-kde-passwordManagerHint") == "secret", c.name);
    }
  }

  // What a screen reader hears for each control: its role and a name in the
  // window's own words, never the title of the group around it.
  void everyControlHasAnAccessibleName() {
    ShowForm();
    struct Row {
      const char* name;
      QAccessible::Role role;
      const char* accessibleName;
    };
    // CheckBox7 has no caption and the edit fields never have one, so their names must be supplied
    // separately. The picture is named by its hint, and the bevel has a role but no name.
    const Row kRows[] = {
        {"SpinEdit1", QAccessible::SpinBox, "Min. size:"},
        {"SpinEdit2", QAccessible::SpinBox, "Max. size:"},
        {"Label1", QAccessible::StaticText, "Min. size:"},
        {"Label2", QAccessible::StaticText, "Max. size:"},
        {"CheckBox1", QAccessible::CheckBox, "Fixed size"},
        {"CheckBox2", QAccessible::CheckBox, "Lowercase letters (a-z)"},
        {"CheckBox3", QAccessible::CheckBox, "UPPERCASE letters (A-Z)"},
        {"CheckBox4", QAccessible::CheckBox, "Numbers (0-9)"},
        {"CheckBox5", QAccessible::CheckBox, "Unique characters"},
        {"CheckBox6", QAccessible::CheckBox, "Special characters"},
        {"CheckBox7", QAccessible::CheckBox, "Use your characters"},
        {"Edit2", QAccessible::EditableText, "Your characters"},
        {"Image1", QAccessible::Notification, "At least 8 character recommended!"},
        {"Bevel1", QAccessible::Separator, ""},
        {"Edit1", QAccessible::EditableText, "Password"},
        {"BitBtn1", QAccessible::Button, "Generate password"},
        {"BitBtn2", QAccessible::Button, "Copy to Clipboard"},
    };
    for (const auto& row : kRows) {
      // Qt owns and caches the interface, so it is not deleted here.
      QAccessibleInterface* control = QAccessible::queryAccessibleInterface(Named(row.name));
      QVERIFY2(control, row.name);
      QVERIFY2(control->role() == row.role, row.name);
      QCOMPARE(control->text(QAccessible::Name), QString(row.accessibleName));
    }
    // The labels name the spin edits through the relation a screen reader follows.
    for (const char* spin : {"SpinEdit1", "SpinEdit2"}) {
      const auto labels =
          QAccessible::queryAccessibleInterface(Named(spin))->relations(QAccessible::Label);
      // Checked before the list is used, since taking the first entry of an empty list is not
      // allowed.
      QVERIFY2(!labels.isEmpty(), spin);
      QVERIFY2(labels.first().first->role() == QAccessible::StaticText, spin);
    }
    // Captions stay as they are.
    QCOMPARE(Face(Form->CheckBox7)->text(), QString());
    QCOMPARE(Face(Form->Label1)->text(), QString("Min. size:"));
  }

  // The warning picture is there for a screen reader only while it is shown,
  // and "Min. size:" carries its hint as description meanwhile, so that the
  // warning is read with the field.
  void warningPictureIsExposedOnlyWhileShown() {
    ShowForm();
    // Both interfaces are fetched once and asked again after each change, so they must answer from
    // the current state and not from the time of the query.
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(Face(Form->Image1));
    QAccessibleInterface* minimum = QAccessible::queryAccessibleInterface(Face(Form->SpinEdit1));
    QVERIFY(picture->state().invisible);
    QCOMPARE(minimum->text(QAccessible::Description), QString());
    // 7 and 8 lie on either side of the limit: the picture is shown for 7 and gone again at 8.
    Face(Form->SpinEdit1)->setValue(7);
    QVERIFY(!picture->state().invisible);
    QCOMPARE(picture->text(QAccessible::Name), QString("At least 8 character recommended!"));
    QCOMPARE(minimum->text(QAccessible::Description), QString("At least 8 character recommended!"));
    Face(Form->SpinEdit1)->setValue(8);
    QVERIFY(picture->state().invisible);
    QCOMPARE(minimum->text(QAccessible::Description), QString());
    // The maximum field follows to the same value in fixed size, yet it never carries the warning.
    QCOMPARE(Face(Form->SpinEdit2)->accessibleDescription(), QString());
  }

  // A screen reader sets a length through the spin edit's value, and the
  // coupling of the length controls follows as if the user had typed it.
  void lengthsAreSetThroughTheAccessibleValue() {
    ShowForm();
    QAccessibleValueInterface* min =
        QAccessible::queryAccessibleInterface(Face(Form->SpinEdit1))->valueInterface();
    QAccessibleValueInterface* max =
        QAccessible::queryAccessibleInterface(Face(Form->SpinEdit2))->valueInterface();
    // A widget without a value interface gives null, so this comes before the first use.
    QVERIFY(min && max);
    QCOMPARE(min->currentValue().toInt(), 15);
    QCOMPARE(min->minimumValue().toInt(), 0);
    QCOMPARE(min->maximumValue().toInt(), 100);
    // Fixed size is still on, so the maximum follows to 6, and 6 is low enough to show the warning
    // picture.
    min->setCurrentValue(6);
    QCOMPARE(Face(Form->SpinEdit1)->value(), 6);
    QCOMPARE(Face(Form->SpinEdit1)->lineEdit()->text(), QString("6"));
    QCOMPARE(max->currentValue().toInt(), 6);
    QVERIFY(Face(Form->Image1)->isVisible());
    // Frees the range first; in fixed size the maximum is tied to the minimum and could not become
    // 30.
    Face(Form->CheckBox1)->setChecked(false);
    max->setCurrentValue(30);
    QCOMPARE(Face(Form->SpinEdit2)->value(), 30);
    // The lower bound of the maximum stays at the minimum's 6, even after the maximum was moved to
    // 30.
    QCOMPARE(max->minimumValue().toInt(), 6);
  }

  void titleCarriesTheVersionOnce() {
    // Made before the first show, so that the first activation is counted too. The signal is given
    // as a string, which is matched only at run time.
    QSignalSpy activations(Window(), SIGNAL(OnActivate()));
    ShowForm();
    const QString want = QStringLiteral("Password Generator version " PG_TEST_PROJECT_VERSION);
    QCOMPARE(Window()->windowTitle(), want);

    // Another form of the program takes the focus and gives it back.
    TForm other;
    FormWindow* otherWindow = FaceWindow(&other);
    other.SetCaption("other");
    otherWindow->show();
    otherWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(otherWindow));
    Window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Window()));
    // Proves that the window was activated again; without it the unchanged title would say nothing
    // about a second activation.
    QVERIFY(activations.count() >= 2);
    QCOMPARE(Window()->windowTitle(), want);

    // The About box is such a window too.
    QTimer::singleShot(0, this, [] {
      // Closes whatever modal widget is open, as otherwise the Click below would not return.
      if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Escape);
    });
    Form->MenuItem5->Click();
    Window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Window()));
    QCOMPARE(Window()->windowTitle(), want);
  }

  void aboutBoxNamesProgramVersionAndMaker() {
    ShowForm();
    QString title, text, buttonText;
    // The starting values are ones the box must not show (no count of -1, no critical icon, not
    // modal), so a value that was never read cannot pass.
    int buttons = -1;
    bool modal = false;
    QMessageBox::Icon icon = QMessageBox::Critical;
    bool closed = false;
    QTimer::singleShot(0, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // Without a box `closed` stays false, and the check right after the click fails.
      if (!box) return;
      // Copied out here, because the box is closed before the comparisons run.
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = box->buttons().size();
      // Guarded, so that a box without buttons leads to a failed count and not to a read past the
      // list.
      if (buttons == 1) buttonText = box->buttons().front()->text();
      modal = box->isModal();
      QTest::keyClick(box, Qt::Key_Escape);
      closed = true;
    });
    Form->MenuItem5->Click();
    QVERIFY(closed);
    QCOMPARE(title, QString("Password Generator"));
    QVERIFY(text.contains("Password Generator"));
    QVERIFY(text.contains(PG_TEST_PROJECT_VERSION));
    QVERIFY(text.contains("Quorvane"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, 1);
    QCOMPARE(buttonText, QString("&OK"));
    QVERIFY(modal);
  }

  // A catalog is outside input: the About box shows its text as written,
  // never as markup that loads a picture or offers a link, and a translation
  // that would turn a caption around or act on a terminal stays in English.
  void catalogTextShowsAsPlainText() {
    // Three entries, three fates: markup in the version line is kept but shown literally, a
    // right-to-left override in the button's caption is refused, and so is a terminal escape
    // sequence in the last line. Refused texts appear in English.
    platform::UseCatalog(
        platform::MessageCatalog::Parse(catalog_testing::MakeCatalog({
            {"%1 version %2",
             "<img src=\"/tmp/pg-about.png\"><a href=\"file:///etc/passwd\">%1</a> version %2"},
            {"Generate password",
             "\xE2\x80\xAE"
             "drowssap etareneG"},
            {"by %1",
             "\x1b]0;pwned\x07"
             "von %1"},
        })),
        "xx");
    // Built anew because init had loaded its form before this catalog was in use, and the captions
    // are translated on loading.
    Form = std::make_unique<TForm1>();
    Form->LoadFromFormDescription();
    ShowForm();
    QString text;
    // AutoText lets Qt guess whether a text is markup, so it is the value the box must have moved
    // away from.
    Qt::TextFormat format = Qt::AutoText;
    QList<Qt::TextFormat> labelFormats;
    QTimer::singleShot(0, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      text = box->text();
      format = box->textFormat();
      // The box draws its text through a label of its own; that label's format decides what is
      // seen, so it is checked besides the box's property.
      for (const QLabel* label : box->findChildren<QLabel*>())
        if (label->text() == text) labelFormats.append(label->textFormat());
      QTest::keyClick(box, Qt::Key_Escape);
    });
    Form->MenuItem5->Click();
    const QString caption = TextOf(Face(Form->BitBtn1));
    // Cleared before the first comparison: a failing check returns at once and would leave this
    // catalog to the tests that follow.
    platform::UseCatalog(std::nullopt, "");
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(labelFormats, QList<Qt::TextFormat>{Qt::PlainText});
    QVERIFY2(text.startsWith("<img src="), qPrintable(text));
    QVERIFY2(text.endsWith("\n\nby Quorvane"), qPrintable(text));
    QCOMPARE(caption, QString("Generate password"));
  }

  void versionStringComesFromTheFixedBlock() {
    struct Case {
      // `file` and `product` are the numbers of the record's fixed block, while `fileVersionText`
      // is a string stored beside them.
      std::array<uint16_t, 4> file, product;
      const char* fileVersionText;
      const char* want;
    };
    const Case kCases[] = {
        {{10, 2, 0, 15}, {0, 0, 0, 0}, "10.2.0.15", "10.2.0.15"},
        {{65535, 65535, 65535, 65535},
         {0, 0, 0, 0},
         "65535.65535.65535.65535",
         "65535.65535.65535.65535"},
        {{0, 0, 0, 0}, {0, 0, 0, 0}, "0.0.0.0", "0.0.0.0"},
        {{2, 0, 0, 7}, {0, 0, 0, 0}, "9.8.7.6", "2.0.0.7"},
        {{2, 0, 0, 7}, {3, 1, 4, 1}, "2.0.0.7", "2.0.0.7"},
    };
    for (const auto& c : kCases) {
      const auto record = platform::BuildVersionRecord(
          {c.file, c.product, {{"FileVersion", c.fileVersionText}, {"CompanyName", "Quorvane"}}});
      QCOMPARE(QString::fromStdString(GetVersionString(record)), QString(c.want));
    }
  }

  void versionStringOfABrokenRecordIsEmpty() {
    const auto record = platform::BuildVersionRecord({{2, 0, 0, 7}, {}, {}});
    // Cuts from nothing at all up to half the record. A shortened record has to give an empty
    // string and not a partial version.
    for (std::size_t size : {std::size_t{0}, std::size_t{6}, std::size_t{60}, record.size() / 2}) {
      // Borrows from `record`, which has to stay alive while the span is read.
      const std::span<const uint8_t> cut(record.data(), size);
      QVERIFY2(GetVersionString(cut).empty(), qPrintable(QStringLiteral("cut at %1").arg(size)));
    }
  }

  void ownVersionRecordGivesTheProjectVersion() {
    // Called without an argument, it reads the record built into this test program.
    QCOMPARE(QString::fromStdString(GetVersionString()), QString(PG_TEST_PROJECT_VERSION));
  }

  void checkForNewVersionOpensTheMakersPage() {
    const QUrl want(PG_TEST_VERSION_CHECK_URL);
    QList<QUrl> opened;
    // Declared after the list it writes to, so it is destroyed first.
    UrlCatcher catcher(&opened);
    // Takes over the page's scheme, so the click reaches the catcher and no browser is started.
    QDesktopServices::setUrlHandler(want.scheme(), &catcher, "open");
    Form->MenuItem2->Click();
    // Before the comparison, which may return early: the handler must not point to a catcher that
    // is gone.
    QDesktopServices::unsetUrlHandler(want.scheme());
    QCOMPARE(opened, QList<QUrl>({want}));
  }

  // rcc stamps each resource with its file's time unless told otherwise: a
  // fresh clone or a touched picture would then give another program.
  void resourcesCarryTheReleaseTimeNotTheirFiles() {
    int seen = 0;
    for (const char* folder : {":/window", ":/forms"}) {
      QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
      while (it.hasNext()) {
        const QString path = it.next();
        // Each file is compared by itself, so a failure names the resource that carries another
        // time.
        QVERIFY2(QFileInfo(path).lastModified().toSecsSinceEpoch() == PG_TEST_RELEASE_EPOCH,
                 qPrintable(path));
        ++seen;
      }
    }
    // Folders that are empty or renamed would otherwise let the loop pass without a single check.
    QVERIFY(seen >= 2);
  }
};

// The application is built before the test object and outlives it, as widgets need a running
// QApplication. The result of qExec becomes the exit status, so a failed test makes the program
// fail.
int main(int argc, char** argv) {
  QtApplication::headlessAllowed = true;
  TApplication app(MakeQtFace(argc, argv));
  RequireFormDescription = true;
  Application->SetTitle("Password Generator");
  Application->Initialize();
  WindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
