#pragma once

#include <QLabel>
#include <QPixmap>

// A picture drawn unscaled at the top-left corner of its box, with its alpha
// channel: whatever lies behind shows through. Set it with `Picture` or with
// QLabel's own `pixmap` property.
class TImage : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QPixmap Picture READ picture WRITE setPicture)

 public:
  explicit TImage(QWidget* parent = nullptr);

  QPixmap picture() const { return pixmap(); }
  void setPicture(const QPixmap& picture) { setPixmap(picture); }
};
