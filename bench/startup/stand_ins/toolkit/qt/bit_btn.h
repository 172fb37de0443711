#pragma once

// A plain QPushButton: the form gives its picture as the button's icon.
#include <QPushButton>

class TBitBtn : public QPushButton {
  Q_OBJECT

 public:
  explicit TBitBtn(QWidget* parent = nullptr) : QPushButton(parent) { setAutoDefault(false); }
};
