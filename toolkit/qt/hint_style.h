#pragma once

#include <QObject>
#include <QProxyStyle>
#include <QString>

#include "toolkit/hint_timing.h"

class QWidget;

// The hint timing of toolkit/hint_timing.h, for Qt's text.
int HintDisplayTime(const QString& text);

// Answers the pause before a hint appears, and draws a button's picture and
// caption in a mirrored window; everything else is the base style's.
class THintStyle : public QProxyStyle {
  Q_OBJECT

 public:
  using QProxyStyle::QProxyStyle;

  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
};

// Shows hints for the time their length asks for; installed on the application.
class THintTimer : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
