/*
 * Builds a form's widgets through Qt's QUiLoader inside a form object that already exists. The
 * first request without a parent is answered with that object, four toolkit classes are created
 * here, and any other class is left to QUiLoader.
 */
#include "toolkit/form_loader.h"

#include "toolkit/bevel.h"
#include "toolkit/bit_btn.h"
#include "toolkit/image.h"
#include "toolkit/spin_edit.h"

TFormLoader::TFormLoader(QWidget* root, QObject* parent) : QUiLoader(parent), root_(root) {}

QWidget* TFormLoader::createWidget(const QString& className, QWidget* parent, const QString& name) {
  // The description's root widget is the form object itself, whatever class
  // the description names for it.
  if (parent == nullptr && !rootGiven_) {
    // Never reset, so one loader object serves one form.
    rootGiven_ = true;
    root_->setObjectName(name);
    return root_;
  }
  QWidget* widget = nullptr;
  if (className == QLatin1String("TSpinEdit"))
    widget = new TSpinEdit(parent);
  else if (className == QLatin1String("TBitBtn"))
    widget = new TBitBtn(parent);
  else if (className == QLatin1String("TImage"))
    widget = new TImage(parent);
  else if (className == QLatin1String("TBevel"))
    widget = new TBevel(parent);
  else
    return QUiLoader::createWidget(className, parent, name);
  widget->setObjectName(name);
  return widget;
}
