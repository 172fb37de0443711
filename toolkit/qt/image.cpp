/*
 * Loads a picture file at the pixel density of the widget's screen, and loads it again when a show
 * or screen change finds a ratio other than the last one.
 */
#include "toolkit/qt/image.h"

#include <QEvent>
#include <QImageReader>

ImageWidget::ImageWidget(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setScaledContents(false);
  setAutoFillBackground(false);
}

QPixmap ImageWidget::LoadPicture(const QString& file, qreal devicePixelRatio) {
  QImageReader reader(file);
  const QSize size = reader.size();
  // A 100x50 file at ratio 2 is decoded as 200x100; marking that pixmap with ratio 2 lays it out
  // at 100x50 again.
  if (size.isValid()) reader.setScaledSize((QSizeF(size) * devicePixelRatio).toSize());
  QPixmap picture = QPixmap::fromImageReader(&reader);
  picture.setDevicePixelRatio(devicePixelRatio);
  return picture;
}

void ImageWidget::setPictureFile(const QString& file) {
  pictureFile_ = file;
  // No real ratio is 0, so the new file loads even at an unchanged density.
  loadedRatio_ = 0;
  loadPictureFile();
}

void ImageWidget::loadPictureFile() {
  const qreal ratio = devicePixelRatioF();
  if (pictureFile_.isEmpty() || ratio == loadedRatio_) return;
  loadedRatio_ = ratio;
  setPixmap(LoadPicture(pictureFile_, ratio));
}

bool ImageWidget::event(QEvent* event) {
  // The pixel density is the screen's, known for sure once shown, and it
  // changes when the window moves to another screen.
  if (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal)
    loadPictureFile();
  return QLabel::event(event);
}
