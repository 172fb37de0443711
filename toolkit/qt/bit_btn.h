#pragma once

#include <QPixmap>
#include <QPushButton>

// A push button with a picture left of its caption, 4 px apart, the two
// centred together on the button (QPushButton's own icon layout does this).
//
// The picture comes from the .ui in either of two ways:
//   - the standard `icon` property plus `iconSize` equal to the picture's size
//     (an icon is drawn at iconSize, so a different size would scale it);
//   - a `Glyph` property (a pixmap), which sets the icon and makes iconSize the
//     pixmap's own size, so it is drawn unscaled.
// Alpha is kept either way. The button is never a default or auto-default
// button: Enter in an edit field presses nothing.
class BitBtnWidget : public QPushButton {
  Q_OBJECT
  Q_PROPERTY(QPixmap Glyph READ glyph WRITE setGlyph)

 public:
  explicit BitBtnWidget(QWidget* parent = nullptr);

  QPixmap glyph() const { return glyph_; }
  void setGlyph(const QPixmap& glyph);

 private:
  QPixmap glyph_;
};
