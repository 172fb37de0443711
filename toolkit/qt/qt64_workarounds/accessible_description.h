#pragma once

// Works around Qt 6.4 (Debian 12's Qt): it reports a changed accessible
// description with the object in place of the text, which Orca cannot speak;
// the picture is therefore a notification (AccessibleWarningFactory). The
// lending itself is the window's own behaviour, not a workaround: it stays
// when the factory goes.

#include <QObject>
#include <QString>

class QAccessibleInterface;

// A picture that warns about a control is seen, not heard: a screen reader
// reads the control it is at, not the picture beside it. A widget whose
// dynamic property `accessibleDescriptionFor` names a control of its window
// lends that control its hint as accessible description while it is shown,
// and takes it back when hidden, so that a screen reader reads the warning
// with the control whenever the control takes the focus. Watches the whole
// application, as an event filter on it.
class TDescriptionLender : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Such a widget is a notification to screen readers: they speak it as it
// appears, also while the user is at the control. (Qt 6.4 reports a changed
// description with the object in place of the text, which Orca cannot speak.)
QAccessibleInterface* AccessibleWarningFactory(const QString& className, QObject* object);

// Installs the filter on the application and the factory, once.
void InstallDescriptionLender(QObject* application);
