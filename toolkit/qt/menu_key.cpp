#include "toolkit/qt/menu_key.h"

#include <QAction>
#include <QMenuBar>
#include <QShortcut>

void OpenMenuBarOnF10(QMenuBar& bar) {
  // On the window, so that F10 works from whichever control has the focus.
  auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F10), bar.window());
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, &bar, [&bar] {
    for (QAction* action : bar.actions()) {
      if (action->isVisible() && action->isEnabled()) {
        bar.setActiveAction(action);
        return;
      }
    }
  });
}
