// The Qt face of TForm: a FormWindow built by QUiLoader, with a component for
// every control of the description.

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <memory>
#include <string>
#include <typeinfo>

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/qt/bevel.h"
#include "toolkit/qt/bit_btn.h"
#include "toolkit/qt/event_binding.h"
#include "toolkit/qt/face.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/image.h"
#include "toolkit/qt/spin_edit.h"
#include "toolkit/qt/whole_characters.h"

namespace {

// The component kind for a Qt object the description created; nullptr for
// the scaffolding that is no component (the client area, layouts, the edit
// inside a spin edit).
std::unique_ptr<TComponent> ComponentFor(QObject* object) {
  const std::string name = object->objectName().toStdString();
  auto* face = new TFaceObject{object};
  // Most specific first: an ImageWidget is a QLabel too.
  if (qobject_cast<SpinEditWidget*>(object)) return std::make_unique<TSpinEdit>(name, face);
  if (qobject_cast<BitBtnWidget*>(object)) return std::make_unique<TBitBtn>(name, face);
  if (qobject_cast<ImageWidget*>(object)) return std::make_unique<TImage>(name, face);
  if (qobject_cast<BevelWidget*>(object)) return std::make_unique<TBevel>(name, face);
  if (qobject_cast<QCheckBox*>(object)) return std::make_unique<TCheckBox>(name, face);
  if (qobject_cast<QLabel*>(object)) return std::make_unique<TLabel>(name, face);
  if (qobject_cast<QGroupBox*>(object)) return std::make_unique<TGroupBox>(name, face);
  if (qobject_cast<QMenuBar*>(object)) return std::make_unique<TMainMenu>(name, face);
  if (qobject_cast<QMenu*>(object) || qobject_cast<QAction*>(object))
    return std::make_unique<TMenuItem>(name, face);
  if (auto* edit = qobject_cast<QLineEdit*>(object);
      edit != nullptr && qobject_cast<SpinEditWidget*>(edit->parent()) == nullptr) {
    KeepWholeCharacters(edit);
    return std::make_unique<TEdit>(name, face);
  }
  delete face;
  return nullptr;
}

}  // namespace

FormWindow* FaceWindow(const TForm* form) {
  return FaceObject<FormWindow>(form);
}

TComponent::~TComponent() {
  delete face_;
}

TForm::TForm() : TComponent(std::string(), new TFaceObject{new FormWindow}) {}

TForm::~TForm() {
  if (Application != nullptr) Application->RemoveForm(this);
  FormWindow* window = FaceWindow(this);
  if (window == nullptr) return;
  // No handler of a form half freed may run while its window goes.
  for (THandlerCall* call : window->findChildren<THandlerCall*>()) delete call;
  delete window;
}

void TForm::LoadFromFormDescription() {
  FormWindow* window = FaceWindow(this);
  const std::string formClass = ClassName();
  QFile description(FormWindow::FormResourceName(QString::fromStdString(formClass)));
  if (!description.open(QIODevice::ReadOnly)) {
    if (RequireDerivedFormResource && typeid(*this) != typeid(TForm))
      throw EResNotFound("form resource of class " + formClass + " not found");
    return;
  }
  QByteArray ui = description.readAll();
  const QList<TEventBinding> bindings = TakeEventBindings(ui);
  window->load(ui, QString::fromStdString(formClass));
  SetName(window->objectName().toStdString());
  for (QObject* object : window->findChildren<QObject*>()) {
    if (object->objectName().isEmpty() || object->objectName().startsWith(QLatin1String("qt_")))
      continue;
    if (std::unique_ptr<TComponent> component = ComponentFor(object))
      InsertComponent(std::move(component));
  }
  BindEvents(window, this, bindings);
  BindComponents();
  window->adaptLayout();
}

std::string TForm::Caption() const {
  return FaceWindow(this)->windowTitle().toStdString();
}

void TForm::SetCaption(const std::string& caption) {
  FaceWindow(this)->setWindowTitle(QString::fromStdString(caption));
}
