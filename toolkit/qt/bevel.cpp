#include "toolkit/qt/bevel.h"

#include <qdrawutil.h>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPalette>

namespace {

// To a screen reader a bevel is a separator without a name of its own; as a
// plain widget it would be a filler named after the group box around it.
class TBevelAccessible : public QAccessibleWidget {
 public:
  explicit TBevelAccessible(QWidget* bevel) : QAccessibleWidget(bevel, QAccessible::Separator) {}

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? widget()->accessibleName() : QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* BevelAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("BevelWidget") && object->isWidgetType())
    return new TBevelAccessible(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

BevelWidget::BevelWidget(QWidget* parent) : QWidget(parent) {
  static const bool accessibleInstalled = [] {
    QAccessible::installFactory(BevelAccessible);
    return true;
  }();
  Q_UNUSED(accessibleInstalled);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void BevelWidget::setShape(const QString& shape) {
  shape_ = shape;
  update();
}

void BevelWidget::setBevelStyle(const QString& style) {
  style_ = style;
  update();
}

void BevelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool lowered = style_ != QLatin1String("bsRaised");
  // An etched line is a dark line beside a light one; lowered puts the dark one first.
  const QColor first = palette().color(lowered ? QPalette::Dark : QPalette::Light);
  const QColor second = palette().color(lowered ? QPalette::Light : QPalette::Dark);
  const QRect r = rect();
  auto vertical = [&](int x) {
    painter.setPen(first);
    painter.drawLine(x, r.top(), x, r.bottom());
    painter.setPen(second);
    painter.drawLine(x + 1, r.top(), x + 1, r.bottom());
  };
  auto horizontal = [&](int y) {
    painter.setPen(first);
    painter.drawLine(r.left(), y, r.right(), y);
    painter.setPen(second);
    painter.drawLine(r.left(), y + 1, r.right(), y + 1);
  };
  if (shape_ == QLatin1String("bsLeftLine")) {
    vertical(r.left());
  } else if (shape_ == QLatin1String("bsRightLine")) {
    vertical(r.right() - 1);
  } else if (shape_ == QLatin1String("bsTopLine")) {
    horizontal(r.top());
  } else if (shape_ == QLatin1String("bsBottomLine")) {
    horizontal(r.bottom() - 1);
  } else if (shape_ == QLatin1String("bsFrame")) {
    qDrawShadeRect(&painter, r, palette(), lowered, 1, 0);
  } else if (shape_ == QLatin1String("bsBox")) {
    qDrawShadePanel(&painter, r, palette(), lowered, 1);
  }
}
