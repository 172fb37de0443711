// The floor for start-up cost made ahead of time: the program's own form
// description compiled by uic at build time, with plain Qt stand-ins for the
// form's classes of our own (stand_ins/), its pictures in the same resources,
// and by hand what the program's builder and its show handler do to it: the
// same places, sizes, border and centring, the same style and window icon.
// It shows the same window, titled from the start.

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProxyStyle>
#include <QScreen>
#include <QShowEvent>
#include <QStyleOptionGroupBox>
#include <QWindow>

#include "ui_TForm1.h"

class Form1Window : public QMainWindow {
  Q_OBJECT

 public:
  Form1Window() {
    ui_.setupUi(this);
    place();
  }

 signals:
  void OnShow();
  void OnActivate();

 public slots:
  // The program's show handler, for the form's first values: the fixed size
  // makes the second length follow the first, and the warning is for short
  // lengths only.
  void FormShow() {
    ui_.SpinEdit2->setMinimum(ui_.SpinEdit1->value());
    ui_.Label2->setEnabled(false);
    ui_.SpinEdit2->setEnabled(false);
    ui_.SpinEdit2->setValue(ui_.SpinEdit1->value());
    ui_.Image1->setVisible(ui_.SpinEdit1->value() < 8);
    // The program writes a spin edit's text whole, which leaves the cursor
    // after it.
    for (TSpinEdit* spin : {ui_.SpinEdit1, ui_.SpinEdit2}) spin->lineEdit()->end(false);
  }
  void FormActivate() {}
  void SpinEdit1Change() {}
  void CheckBox1Change() {}
  void BitBtn1Click() {}
  void BitBtn2Click() {}
  void MenuItem5Click() {}
  void MenuItem2Click() {}

 protected:
  void showEvent(QShowEvent* event) override {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) emit OnShow();
  }

 private:
  // The description places a group box's controls below its caption, sizes
  // labels and check boxes to their text and edits to the font, and gives
  // the client area's size; the window keeps it.
  void place() {
    ensurePolished();
    for (QGroupBox* box : findChildren<QGroupBox*>()) {
      QStyleOptionGroupBox option;
      option.initFrom(box);
      option.rect = QRect(QPoint(0, 0), box->size().expandedTo(QSize(100, 100)));
      option.text = box->title();
      option.lineWidth = 1;
      option.textAlignment = box->alignment();
      option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
      const QPoint origin =
          box->style()
              ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, box)
              .topLeft();
      for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->move(child->pos() + origin);
    }
    for (QWidget* widget : centralWidget()->findChildren<QWidget*>()) {
      if (widget == ui_.Image1) continue;
      if (qobject_cast<QLabel*>(widget) || qobject_cast<QCheckBox*>(widget))
        widget->resize(widget->sizeHint());
      else if (qobject_cast<TSpinEdit*>(widget) ||
               (qobject_cast<QLineEdit*>(widget) && !qobject_cast<TSpinEdit*>(widget->parent())))
        widget->resize(widget->width(), widget->sizeHint().height());
    }
    const QSize client = centralWidget()->size();
    resize(client.width(), client.height() + menuWidget()->sizeHint().height());
    setFixedSize(size());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    create();
    const QMargins frame = windowHandle()->frameMargins();
    const QRect area = screen()->availableGeometry();
    move(area.x() + (area.width() - width() - frame.left() - frame.right()) / 2,
         area.y() + (area.height() - height() - frame.top() - frame.bottom()) / 2);
  }

  Ui::TForm1 ui_;
};

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("password-generator"));
  QGuiApplication::setDesktopFileName(QStringLiteral("password-generator"));
  QApplication app(argc, argv);
  app.setStyle(new QProxyStyle);
  app.setWindowIcon(QIcon(QStringLiteral(":/app/icon.png")));
  Form1Window window;
  window.setWindowTitle(QStringLiteral("Password Generator version " PG_FLOOR_VERSION));
  window.show();
  return app.exec();
}

#include "uic_floor.moc"
