/*
 * Sets a button's icon from a pixmap, sized in logical pixels: 32 pixels at ratio 2 give 16.
 */
#include "toolkit/qt/bit_btn.h"

#include <QIcon>

BitBtnWidget::BitBtnWidget(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setDefault(false);
}

void BitBtnWidget::setGlyph(const QPixmap& glyph) {
  glyph_ = glyph;
  setIcon(QIcon(glyph));
  setIconSize(glyph.deviceIndependentSize().toSize());
}
