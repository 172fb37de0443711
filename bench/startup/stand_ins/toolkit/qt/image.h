#pragma once

// A plain QLabel showing the form's picture file, read when it is named, as
// the program reads it.
#include <QLabel>
#include <QPixmap>
#include <QString>

class TImage : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QString PictureFile READ pictureFile WRITE setPictureFile)

 public:
  explicit TImage(QWidget* parent = nullptr) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  QString pictureFile() const { return file_; }
  void setPictureFile(const QString& file) {
    file_ = file;
    setPixmap(QPixmap(file));
  }

 private:
  QString file_;
};
