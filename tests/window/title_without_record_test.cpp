// The program built without a version record: the title and the About box
// carry no version at all.

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

#include "toolkit/application.h"
#include "toolkit/qt/application.h"
#include "toolkit/qt/face.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/qt_face.h"
#include "window/main.h"

// Compares the title after a first activation, and again once the About box has taken the focus
// and given it back.
class TitleWithoutRecordTest : public QObject {
  Q_OBJECT

 private slots:
  void titleKeepsItsCaption() {
    // The precondition of the whole test: with a version record present the checks below would
    // mean something else.
    QVERIFY(GetVersionString().empty());
    auto form = std::make_unique<TForm1>();
    form->LoadFromFormDescription();
    FormWindow* window = FaceWindow(form.get());
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(window->windowTitle(), QString("Password Generator"));

    QString text;
    // Set before the click, because Click does not return while the modal box is open. The timer
    // fires inside the box's own event loop, reads the text and closes it.
    QTimer::singleShot(0, this, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        text = box->text();
        QTest::keyClick(box, Qt::Key_Escape);
      }
    });
    form->MenuItem5->Click();
    // Also fails when no box was found, so the check for a missing version cannot pass on an empty
    // text.
    QVERIFY(text.contains("Password Generator"));
    QVERIFY(!text.contains("version"));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(window->windowTitle(), QString("Password Generator"));
  }
};

int main(int argc, char** argv) {
  QtApplication::headlessAllowed = true;
  TApplication app(MakeQtFace(argc, argv));
  RequireFormDescription = true;
  Application->SetTitle("Password Generator");
  Application->Initialize();
  TitleWithoutRecordTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "title_without_record_test.moc"
