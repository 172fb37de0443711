#include "toolkit/qt/form_window.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWindow>
#include <stdexcept>
#include <string>

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/mirroring.h"
#include "toolkit/qt/face.h"
#include "toolkit/qt/icon_name.h"
#include "toolkit/qt/image.h"
#include "toolkit/qt/spin_edit.h"

namespace {

bool AutoSizeSwitchedOff(const QWidget* widget) {
  const QVariant autoSize = widget->property("AutoSize");
  return autoSize.isValid() && !autoSize.toBool();
}

// Where a group box's contents area begins, below its caption.
QPoint ContentsOrigin(const QGroupBox* box) {
  QStyleOptionGroupBox option;
  option.initFrom(box);
  // A box inside a layout has no size of its own yet; the origin does not
  // depend on the size, as long as the box is big enough to have contents.
  option.rect = QRect(QPoint(0, 0), box->size().expandedTo(QSize(100, 100)));
  option.text = box->title();
  option.lineWidth = 1;
  option.midLineWidth = 0;
  option.textAlignment = box->alignment();
  option.subControls = QStyle::SC_GroupBoxFrame;
  if (!box->title().isEmpty()) option.subControls |= QStyle::SC_GroupBoxLabel;
  if (box->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
  if (box->isFlat()) option.features |= QStyleOptionFrame::Flat;
  return box->style()
      ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, box)
      .topLeft();
}

bool IsSingleLineEdit(const QWidget* widget) {
  if (qobject_cast<const SpinEditWidget*>(widget)) return true;
  if (!qobject_cast<const QLineEdit*>(widget)) return false;
  // The edit inside a spin box or combo box belongs to its owner.
  const QWidget* owner = widget->parentWidget();
  return !qobject_cast<const QAbstractSpinBox*>(owner) && !qobject_cast<const QComboBox*>(owner);
}

}  // namespace

FormWindow::FormWindow(TForm* form) : form_(form) {}

FormWindow::~FormWindow() {
  // The text and, apart from it, the copy Qt lays out and draws.
  for (const QLineEdit* edit : findChildren<QLineEdit*>()) {
    WipeShared(edit->text());
    WipeShared(edit->displayText());
  }
}

QString FormWindow::FormResourceName(const std::string& formClass) {
  return QStringLiteral(":/forms/%1.ui").arg(QString::fromStdString(::FormResourceName(formClass)));
}

void FormWindow::adaptLayout(const WindowFrame& frame) {
  frame_ = frame;
  ensurePolished();
  applyGroupBoxOffsets();
  applyAutoSize();
  applyMirroring();
  applyClientArea();
  applyBorder();
}

void FormWindow::applyClientArea() {
  QWidget* client = centralWidget();
  if (client == nullptr) return;
  const QSize clientSize = client->size();
  int menuHeight = 0;
  if (const QWidget* menu = menuWidget()) {
    menuHeight = menu->hasHeightForWidth() ? menu->heightForWidth(clientSize.width())
                                           : menu->sizeHint().height();
  }
  resize(clientSize.width(), clientSize.height() + menuHeight);
}

void FormWindow::applyGroupBoxOffsets() {
  for (QGroupBox* box : findChildren<QGroupBox*>()) {
    const QPoint origin = ContentsOrigin(box);
    for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      child->move(child->pos() + origin);
  }
}

void FormWindow::applyAutoSize() {
  QWidget* area = centralWidget() != nullptr ? centralWidget() : this;
  for (QWidget* widget : area->findChildren<QWidget*>()) {
    if (AutoSizeSwitchedOff(widget) || qobject_cast<ImageWidget*>(widget)) continue;
    if (qobject_cast<QLabel*>(widget) || qobject_cast<QCheckBox*>(widget))
      widget->resize(widget->sizeHint());
    else if (IsSingleLineEdit(widget))
      widget->resize(widget->width(), widget->sizeHint().height());
  }
}

// Qt mirrors what a layout places, not what the form places by hand: in a
// right-to-left language each such control goes as far from its box's right
// edge as the form puts it from the left, once its size is final, so that a
// caption that grew grows to the left. The edit fields keep left to right:
// a password, or the characters given for one, reads as it is typed and as
// it is copied.
void FormWindow::applyMirroring() {
  if (layoutDirection() != Qt::RightToLeft) return;
  QWidget* area = centralWidget() != nullptr ? centralWidget() : this;
  if (QLayout* layout = area->layout()) layout->activate();
  for (QGroupBox* box : area->findChildren<QGroupBox*>()) {
    for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      child->move(MirroredLeft(box->width(), child->x(), child->width()), child->y());
      if (IsSingleLineEdit(child) && !qobject_cast<SpinEditWidget*>(child))
        child->setLayoutDirection(Qt::LeftToRight);
    }
  }
}

void FormWindow::applyBorder() {
  if (!frame_.sizeable) setFixedSize(size());
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (frame_.systemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (frame_.minimize) flags |= Qt::WindowMinimizeButtonHint;
  if (frame_.maximize) flags |= Qt::WindowMaximizeButtonHint;
  setWindowFlags(flags);
}

void FormWindow::setVisible(bool visible) {
  if (visible && !placed_) {
    placed_ = true;
    if (frame_.centred) centreOnScreen();
  }
  QMainWindow::setVisible(visible);
  // Task bars that name an entry by its icon name show the application, not
  // the caption with the version. Set once the native window exists, which
  // applyBorder's new flags may have replaced.
  if (visible && Application != nullptr)
    SetIconName(this, QString::fromStdString(Application->Title()));
}

void FormWindow::centreOnScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  // The frame is centred; its margins are known here only where the platform
  // knows them before the window is mapped (elsewhere they count as zero).
  create();
  const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  const QRect area = screen->availableGeometry();
  const ScreenPoint corner =
      CentredTopLeft(form_description::Rect{area.x(), area.y(), area.width(), area.height()},
                     form_description::Size{width(), height()},
                     FrameMargins{frame.left(), frame.top(), frame.right(), frame.bottom()});
  move(corner.x, corner.y);
}

void FormWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) emit OnShow();
}

void FormWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && form_ != nullptr &&
      form_->RecordActivation())
    emit OnActivate();
}
