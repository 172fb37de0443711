#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

// A picture drawn unscaled at the top-left corner of its box, with its alpha
// channel: whatever lies behind shows through. Set it with `Picture` or with
// QLabel's own `pixmap` property, or name its file with `PictureFile`: the
// picture then takes the file's own size and is drawn at the screen's pixel
// density, so a vector picture (SVG) stays sharp on a high-density screen.
class ImageWidget : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QPixmap Picture READ picture WRITE setPicture)
  Q_PROPERTY(QString PictureFile READ pictureFile WRITE setPictureFile)

 public:
  explicit ImageWidget(QWidget* parent = nullptr);

  QPixmap picture() const { return pixmap(); }
  void setPicture(const QPixmap& picture) { setPixmap(picture); }
  QString pictureFile() const { return pictureFile_; }
  void setPictureFile(const QString& file);

  // The file's picture at its own size, drawn for a device pixel ratio; null
  // when the file cannot be read.
  static QPixmap LoadPicture(const QString& file, qreal devicePixelRatio);

 protected:
  bool event(QEvent* event) override;

 private:
  void loadPictureFile();

  QString pictureFile_;
  qreal loadedRatio_ = 0;
};
