#pragma once

// The form's one bevel, a lowered line at its left edge, drawn as the
// program draws it: a dark line beside a light one.
#include <QPainter>
#include <QString>
#include <QWidget>

class TBevel : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString Shape MEMBER shape_)
  Q_PROPERTY(QString Style MEMBER style_)

 public:
  explicit TBevel(QWidget* parent = nullptr) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(1, 0, 1, height() - 1);
  }

 private:
  QString shape_, style_;
};
