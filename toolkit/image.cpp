/*
 * Sets the label up to show its picture unscaled, top left.
 */
#include "toolkit/image.h"

TImage::TImage(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setScaledContents(false);
  setAutoFillBackground(false);
}
