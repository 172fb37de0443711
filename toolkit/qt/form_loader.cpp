#include "toolkit/qt/form_loader.h"

#include <QCoreApplication>
#include <QStringList>

#include "toolkit/qt/bevel.h"
#include "toolkit/qt/bit_btn.h"
#include "toolkit/qt/image.h"
#include "toolkit/qt/spin_edit.h"

namespace {

// QUiLoader loads every Designer widget plugin on the library paths while it
// is constructed, Qt Quick among them: megabytes and milliseconds at every
// start, for classes no form here uses. So it is built with the paths hidden.
QStringList hiddenLibraryPaths;

QObject* HideLibraryPaths(QObject* parent) {
  hiddenLibraryPaths = QCoreApplication::libraryPaths();
  QCoreApplication::setLibraryPaths({});
  return parent;
}

}  // namespace

TFormLoader::TFormLoader(QWidget* root, QObject* parent)
    : QUiLoader(HideLibraryPaths(parent)), root_(root) {
  QCoreApplication::setLibraryPaths(hiddenLibraryPaths);
  clearPluginPaths();
}

QWidget* TFormLoader::createWidget(const QString& className, QWidget* parent, const QString& name) {
  // The description's root widget is the form object itself, whatever class
  // the description names for it.
  if (parent == nullptr && !rootGiven_) {
    rootGiven_ = true;
    root_->setObjectName(name);
    return root_;
  }
  QWidget* widget = nullptr;
  if (className == QLatin1String("TSpinEdit"))
    widget = new SpinEditWidget(parent);
  else if (className == QLatin1String("TBitBtn"))
    widget = new BitBtnWidget(parent);
  else if (className == QLatin1String("TImage"))
    widget = new ImageWidget(parent);
  else if (className == QLatin1String("TBevel"))
    widget = new BevelWidget(parent);
  else
    return QUiLoader::createWidget(className, parent, name);
  widget->setObjectName(name);
  return widget;
}
