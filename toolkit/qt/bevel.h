#pragma once

#include <QString>
#include <QWidget>

// An etched line or frame that takes no input.
// Shape: "bsLeftLine", "bsRightLine", "bsTopLine", "bsBottomLine", "bsBox",
// "bsFrame" or "bsSpacer" (draws nothing); Style: "bsLowered" or "bsRaised".
class BevelWidget : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString Shape READ shape WRITE setShape)
  Q_PROPERTY(QString Style READ bevelStyle WRITE setBevelStyle)

 public:
  explicit BevelWidget(QWidget* parent = nullptr);

  QString shape() const { return shape_; }
  void setShape(const QString& shape);
  QString bevelStyle() const { return style_; }
  void setBevelStyle(const QString& style);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString shape_ = QStringLiteral("bsBox");
  QString style_ = QStringLiteral("bsLowered");
};
