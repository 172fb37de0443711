// Faults and bad input met by the real window, built the way start-up builds
// it (TApplication::CreateForm), on the offscreen platform: the GUID source
// failing in the middle of Generate, and user characters that are long,
// blank, control or invisible characters, outside the Basic Multilingual
// Plane, combining or right-to-left. Passwords here come from the real random
// source, so messages give counts and code point values of the input, never
// the result.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QStringDecoder>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>

#include "generator/character_sets.h"
#include "generator/random_source.h"
#include "toolkit/application.h"
#include "toolkit/qt/application.h"
#include "toolkit/qt/bit_btn.h"
#include "toolkit/qt/face.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/qt_face.h"
#include "toolkit/qt/spin_edit.h"
#include "window/main.h"

namespace {

const char* const kFailure = "no fresh random bytes from the kernel";

// A GUID source that works for `good` calls, then fails as the kernel's does.
GuidSource FailingAfter(int good) {
  return [calls = 0, good]() mutable -> std::array<uint8_t, 16> {
    if (calls++ >= good) throw std::system_error(EIO, std::generic_category(), kFailure);
    std::array<uint8_t, 16> guid{};
    for (auto& b : guid) b = static_cast<uint8_t>(calls * 37 + (&b - guid.data()));
    return guid;
  };
}

// What the error box showed, seen from inside its own loop.
struct SeenBox {
  bool shown = false;
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool modal = false;
  QWidget* parent = nullptr;
  QStringList buttons;
  QString defaultButton;
};

QSet<char32_t> CodePoints(const QString& text) {
  QSet<char32_t> set;
  for (char32_t c : text.toUcs4()) set.insert(c);
  return set;
}

bool ValidUtf8(const QByteArray& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString ignored = decoder(bytes);
  return !decoder.hasError();
}

QString Describe(const QString& input) {
  // Code point values of the input, short; the input is the test's own.
  QStringList parts;
  const QList<uint> ucs = input.toUcs4();
  for (qsizetype i = 0; i < ucs.size() && i < 6; ++i)
    parts << QStringLiteral("U+%1").arg(ucs[i], 4, 16, QLatin1Char('0')).toUpper();
  return QStringLiteral("%1 code points [%2%3]")
      .arg(ucs.size())
      .arg(parts.join(' '))
      .arg(ucs.size() > 6 ? " ..." : "");
}

// The Qt objects behind the window's components.
SpinEditWidget* Face(TSpinEdit* c) {
  return FaceObject<SpinEditWidget>(c);
}
QCheckBox* Face(TCheckBox* c) {
  return FaceObject<QCheckBox>(c);
}
QLineEdit* Face(TEdit* c) {
  return FaceObject<QLineEdit>(c);
}
QPushButton* Face(TBitBtn* c) {
  return FaceObject<QPushButton>(c);
}

}  // namespace

class FaultTest : public QObject {
  Q_OBJECT

 private:
  // Presses Generate; when an error box comes up, records it and goes on.
  SeenBox PressGenerate() {
    SeenBox seen;
    // A timer of this call's own: when no box comes up it must not fire
    // later, into another call's box.
    QTimer watch;
    watch.setSingleShot(true);
    connect(&watch, &QTimer::timeout, this, [&seen] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      seen.shown = true;
      seen.title = box->windowTitle();
      seen.text = box->text();
      seen.icon = box->icon();
      seen.modal = box->isModal();
      seen.parent = box->parentWidget();
      for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
      if (box->defaultButton()) seen.defaultButton = box->defaultButton()->text();
      QTest::keyClick(box, Qt::Key_Escape);  // Esc is "go on"
    });
    watch.start(0);
    QTest::mouseClick(Face(Form1->BitBtn1), Qt::LeftButton);
    return seen;
  }

  void StartState() {
    SetGuidSource({});
    Face(Form1->CheckBox1)->setChecked(true);
    Face(Form1->SpinEdit1)->setValue(15);
    for (QCheckBox* box : {Face(Form1->CheckBox2), Face(Form1->CheckBox3), Face(Form1->CheckBox4),
                           Face(Form1->CheckBox5), Face(Form1->CheckBox6)})
      box->setChecked(true);
    Face(Form1->CheckBox7)->setChecked(false);
    Face(Form1->Edit2)->clear();
    Face(Form1->Edit1)->clear();
  }

 private slots:
  void initTestCase() {
    Application->CreateForm(Form1);
    QVERIFY(Form1 != nullptr);
    FaceWindow(Form1)->show();
    QVERIFY(QTest::qWaitForWindowExposed(FaceWindow(Form1)));
    FaceWindow(Form1)->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FaceWindow(Form1)));
  }

  void init() { StartState(); }
  void cleanup() { SetGuidSource({}); }

  void guidFailureShowsTheErrorBoxAndKeepsTheResult_data() {
    QTest::addColumn<int>("goodCalls");
    // One stir for the shuffle, then one per character of the 15.
    QTest::newRow("first stir") << 0;
    QTest::newRow("first character") << 1;
    QTest::newRow("last character") << 15;
  }

  void guidFailureShowsTheErrorBoxAndKeepsTheResult() {
    QFETCH(int, goodCalls);
    Face(Form1->Edit1)->setText(QStringLiteral("earlier text"));
    SetGuidSource(FailingAfter(goodCalls));

    const SeenBox seen = PressGenerate();
    QVERIFY2(seen.shown, "no error box");
    QCOMPARE(seen.title, QStringLiteral("Password Generator"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QVERIFY2(seen.text.contains(QLatin1String(kFailure)), qPrintable(seen.text));
    QVERIFY(seen.modal);
    QCOMPARE(seen.parent, static_cast<QWidget*>(FaceWindow(Form1)));
    QCOMPARE(seen.buttons.size(), 2);
    QVERIFY(seen.buttons.contains(QString(TApplication::kContinueText)));
    QVERIFY(seen.buttons.contains(QString(TApplication::kEndProgramText)));
    QCOMPARE(seen.defaultButton, QString(TApplication::kContinueText));

    // No partial password, no stale one replaced: the field is as it was.
    QCOMPARE(Face(Form1->Edit1)->text(), QStringLiteral("earlier text"));
    QVERIFY(FaceWindow(Form1)->isVisible());
    QVERIFY(!Application->Terminated());

    // Going on: with the system's GUIDs back, Generate works as ever.
    SetGuidSource({});
    const SeenBox again = PressGenerate();
    QVERIFY2(!again.shown, qPrintable(again.text));
    QCOMPARE(Face(Form1->Edit1)->text().toUcs4().size(), 15);
  }

  void badUserCharacters_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("classes");  // the four class boxes ticked as well
    // The characters the pool leaves out although the field keeps them: those
    // that end a line, act on a terminal, or are not seen (a decision: the
    // command line refuses the same ones).
    QTest::addColumn<QString>("leftOut");

    QString cjk;
    for (char16_t c = 0x4E00; c < 0x4E00 + 10000; ++c) cjk += QChar(c);
    QString emojiRun;
    for (int i = 0; i < 10000 / 2; ++i) emojiRun += QString::fromUtf8("\U0001F600");
    const QString nonBmp =
        QString::fromUtf8("\U0001F600\U0001F44D\U0001F3FD\U0001F1E9\U0001F1EA\U00010348");
    const QString combining = QString::fromUtf8("e\u0301a\u0300\u0302\u20dd\u0327");
    const QString rtl =
        QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627\u202e\u200f");
    QString nul = QStringLiteral("ab");
    nul.insert(1, QChar(0));
    QString loneSurrogates = QStringLiteral("x");
    loneSurrogates += QChar(0xD800);
    loneSurrogates += QStringLiteral("y");
    loneSurrogates += QChar(0xDC00);
    // A paste of terminal colours, line ends and C0/C1 controls between letters.
    QString controls = QString::fromUtf8(
        "a\tb\x01"
        "c\x07"
        "d\x1b[31me\x7f"
        "f\u0085g\r\nh");
    controls += QChar(0);
    controls += QString::fromUtf8("i\bj\vk\fl");
    QString controlsLeftOut = QString::fromUtf8("\t\x01\x07\x1b\x7f\u0085\r\n\b\v\f");
    controlsLeftOut += QChar(0);
    const QString separators = QString::fromUtf8("x\u2028y\u2029z");
    // Built by hand: QString::fromUtf8 would drop the first as a byte order mark.
    const QString bom = QChar(0xFEFF) + QStringLiteral("ab") + QChar(0xFEFF);
    const QString zeroWidth = QString::fromUtf8("a\u200bb\u200cc\u200dd\u2060e");
    const QString bidi = QString::fromUtf8(
        "\u202ex\u202ay\u202b\u202c\u202dz\u2066\u2067\u2068\u2069w\u200e\u200f\u061c");
    const QString invisible = QString::fromUtf8("\u00adq\u034f\ufe0fr\U000E0041");
    const QString onlyRefused = QString::fromUtf8("\t\x01\x07\x1b\x7f\u0085\u200b\ufeff\u202e");
    const QString none;

    for (bool classes : {false, true}) {
      const char* with = classes ? " with classes" : "";
      QTest::addRow("10000 distinct CJK%s", with) << cjk << classes << none;
      QTest::addRow("10000 characters, one emoji%s", with) << emojiRun << classes << none;
      QTest::addRow("only spaces%s", with) << QStringLiteral("     ") << classes << none;
      QTest::addRow("outside the BMP%s", with) << nonBmp << classes << none;
      QTest::addRow("combining marks%s", with) << combining << classes << none;
      QTest::addRow("lone surrogates%s", with) << loneSurrogates << classes << none;
      QTest::addRow("right-to-left%s", with) << rtl << classes << QString::fromUtf8("\u202e\u200f");
      QTest::addRow("control characters%s", with) << controls << classes << controlsLeftOut;
      QTest::addRow("NUL between letters%s", with) << nul << classes << QString(QChar(0));
      QTest::addRow("line and paragraph separators%s", with)
          << separators << classes << QString::fromUtf8("\u2028\u2029");
      QTest::addRow("byte order marks%s", with) << bom << classes << QString(QChar(0xFEFF));
      QTest::addRow("zero-width characters%s", with)
          << zeroWidth << classes << QString::fromUtf8("\u200b\u200c\u200d\u2060");
      QTest::addRow("bidirectional controls%s", with)
          << bidi << classes
          << QString::fromUtf8(
                 "\u202e\u202a\u202b\u202c\u202d\u2066\u2067\u2068\u2069\u200e\u200f\u061c");
      QTest::addRow("other invisible characters%s", with)
          << invisible << classes << QString::fromUtf8("\u00ad\u034f\ufe0f\U000E0041");
      QTest::addRow("nothing but refused characters%s", with)
          << onlyRefused << classes << onlyRefused;
    }
  }

  void badUserCharacters() {
    QFETCH(QString, input);
    QFETCH(bool, classes);
    QFETCH(QString, leftOut);
    for (QCheckBox* box : {Face(Form1->CheckBox2), Face(Form1->CheckBox3), Face(Form1->CheckBox4),
                           Face(Form1->CheckBox6)})
      box->setChecked(classes);
    Face(Form1->CheckBox7)->setChecked(true);
    // As pasted: the whole text at once, no key filter.
    Face(Form1->Edit2)->setText(input);
    QCOMPARE(Face(Form1->Edit2)->text().size(), input.size());

    const SeenBox seen = PressGenerate();
    QVERIFY2(!seen.shown, qPrintable(seen.text));
    const QString result = Face(Form1->Edit1)->text();

    // What the pool may hold: the classes and the input's characters as the
    // window hands them over (UTF-8; a lone surrogate comes out replaced).
    QSet<char32_t> allowed = CodePoints(QString::fromUtf8(input.toUtf8()));
    allowed.subtract(CodePoints(leftOut));
    if (classes) {
      for (auto set : {LowerSet, UpperSet, DigitSet, SpecialSet})
        for (char c : set) allowed.insert(static_cast<unsigned char>(c));
    }
    // The field keeps what the user gave, left-out characters and all.
    QVERIFY(Face(Form1->Edit2)->text() == input);
    if (allowed.isEmpty()) {
      QVERIFY2(result.isEmpty(), qPrintable(Describe(input)));
      return;
    }

    QVERIFY2(result.isValidUtf16(), qPrintable(Describe(input)));
    QVERIFY2(ValidUtf8(result.toUtf8()), qPrintable(Describe(input)));
    const QList<uint> chars = result.toUcs4();
    QVERIFY2(
        chars.size() == 15,
        qPrintable(QStringLiteral("%1 characters from %2").arg(chars.size()).arg(Describe(input))));
    QSet<char32_t> seenChars;
    for (uint c : chars) {
      QVERIFY2(
          allowed.contains(c),
          qPrintable(QStringLiteral("a character not in the pool of %1").arg(Describe(input))));
      seenChars.insert(c);
    }
    // "Unique characters" is ticked: repeats only once the pool is used up.
    const auto distinct = std::min<qsizetype>(15, allowed.size());
    QVERIFY2(seenChars.size() == distinct,
             qPrintable(QStringLiteral("%1 distinct of %2 expected from %3")
                            .arg(seenChars.size())
                            .arg(distinct)
                            .arg(Describe(input))));

    // Copy hands over exactly that text, as valid UTF-8.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(Face(Form1->BitBtn2), Qt::LeftButton);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    QVERIFY(data->text() == result);
    QVERIFY(ValidUtf8(data->data(QStringLiteral("text/plain"))));
  }
};

int main(int argc, char** argv) {
  QtApplication::headlessAllowed = true;
  TApplication app(MakeQtFace(argc, argv));
  SeedFromClock();
  RequireFormDescription = true;
  Application->SetTitle("Password Generator");
  Application->Initialize();
  FaultTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "fault_test.moc"
