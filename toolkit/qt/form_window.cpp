#include "toolkit/qt/form_window.h"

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
#include "toolkit/form_plan.h"
#include "toolkit/qt/face.h"
#include "toolkit/qt/icon_name.h"
#include "toolkit/qt/image.h"
#include "toolkit/qt/spin_edit.h"

namespace {

// Where a group box's contents area begins, below its caption.
QPoint ContentsOrigin(const QGroupBox* box) {
  QStyleOptionGroupBox option;
  option.initFrom(box);
  // The box has no size of its own yet; the origin does not depend on the
  // size, as long as the box is big enough to have contents.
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

// What the plan needs measured, in the window's font and style: each
// control's size hint, and each group box's contents origin.
class QtMetrics : public FaceMetrics {
 public:
  explicit QtMetrics(const FormWindow& window) : window_(window) {}

  form_description::Size NaturalSize(const form_description::Widget& control) const override {
    const QSize hint = Control(control).sizeHint();
    return {hint.width(), hint.height()};
  }

  PlanPoint GroupBoxContentsOrigin(const form_description::Widget& groupBox) const override {
    const auto* box = qobject_cast<const QGroupBox*>(&Control(groupBox));
    if (box == nullptr) return {};
    const QPoint origin = ContentsOrigin(box);
    return {origin.x(), origin.y()};
  }

 private:
  const QWidget& Control(const form_description::Widget& control) const {
    const auto* widget = window_.findChild<QWidget*>(QString::fromStdString(control.name));
    // The builder made every control the plan asks about.
    if (widget == nullptr) throw std::logic_error("no widget for " + control.name);
    return *widget;
  }

  const FormWindow& window_;
};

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

std::unique_ptr<FaceMetrics> FormWindow::metrics() const {
  return std::make_unique<QtMetrics>(*this);
}

void FormWindow::placeByPlan(const form_description::FormDescription& description,
                             bool rightToLeft) {
  ensurePolished();
  const FormPlan plan = PlanForm(description, *metrics(), rightToLeft);
  frame_ = plan.frame;
  setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  auto widgetOf = [this](const PlannedControl& control) {
    auto* widget = findChild<QWidget*>(QString::fromStdString(control.widget->name));
    if (widget == nullptr) throw std::logic_error("no widget for " + control.widget->name);
    return widget;
  };
  for (const PlannedControl& control : plan.controls) {
    const PlanRect place = DrawnPlaceInContainer(plan, control);
    QWidget* widget = widgetOf(control);
    widget->setGeometry(place.x, place.y, place.width, place.height);
    if (control.keepsLeftToRight) widget->setLayoutDirection(Qt::LeftToRight);
    if (control.names >= 0)
      qobject_cast<QLabel*>(widget)->setBuddy(widgetOf(plan.controls[control.names]));
  }
  QWidget* previous = nullptr;
  for (const int index : plan.tabOrder) {
    QWidget* next = widgetOf(plan.controls[index]);
    if (previous != nullptr) QWidget::setTabOrder(previous, next);
    previous = next;
  }
  if (QWidget* client = centralWidget()) client->resize(plan.client.width, plan.client.height);
  if (!frame_.centred && plan.designedTopLeft)
    move(plan.designedTopLeft->x, plan.designedTopLeft->y);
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
