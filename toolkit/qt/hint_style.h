#pragma once

#include <QObject>
#include <QProxyStyle>
#include <QString>

class QWidget;

// Hints (tooltips): shown once the pointer has rested kHintPauseMs on a control
// whose toolTip is not empty, hidden again after HintDisplayTime(text).
// A hidden control shows none.
inline constexpr int kHintPauseMs = 500;
inline constexpr int kHintBaseMs = 2500;
inline constexpr int kHintPerCharacterMs = 200;

int HintDisplayTime(const QString& text);

// Answers the pause before a hint appears; everything else is the base style's.
class THintStyle : public QProxyStyle {
  Q_OBJECT

 public:
  using QProxyStyle::QProxyStyle;

  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};

// Shows hints for the time their length asks for; installed on the application.
class THintTimer : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
