#include "toolkit/qt/bit_btn.h"

#include <QIcon>

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setDefault(false);
}

void TBitBtn::setGlyph(const QPixmap& glyph) {
  glyph_ = glyph;
  setIcon(QIcon(glyph));
  setIconSize(glyph.deviceIndependentSize().toSize());
}
