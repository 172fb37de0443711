// The Qt face of TForm: a FormWindow built from the form description, with a
// component for every control of it.

#include <QFile>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "toolkit/application.h"
#include "toolkit/face.h"
#include "toolkit/form.h"
#include "toolkit/form_description.h"
#include "toolkit/qt/application.h"
#include "toolkit/qt/event_binding.h"
#include "toolkit/qt/face.h"
#include "toolkit/qt/form_builder.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/translation.h"
#include "toolkit/window_frame.h"

FormWindow* FaceWindow(const TForm* form) {
  return FaceObject<FormWindow>(form);
}

// Gives nullopt when the resource for this class cannot be opened.
std::optional<std::string> QtFace::FormDescriptionText(const std::string& formClass) {
  QFile description(FormWindow::FormResourceName(formClass));
  if (!description.open(QIODevice::ReadOnly)) return std::nullopt;
  return description.readAll().toStdString();
}

// The form must already hold the face from MakeFormFace. Without a description the window stays
// empty. The order matters: BindEvents finds senders through the components inserted by the
// callback, and placeByPlan finds widgets by their object names.
void QtFace::BuildFormFace(TForm& form, const form_description::FormDescription* description) {
  FormWindow* window = FaceWindow(&form);
  if (description == nullptr) return;
  BuildFormWindow(*description, *window, [&form](vocabulary::Kind kind, QObject* object) {
    form.InsertComponent(MakeComponent(kind, object->objectName().toStdString(),
                                       std::make_unique<QtFaceObject>(object)));
  });
  BindEvents(window, &form, description->connections);
  window->placeByPlan(*description, RightToLeft());
}

// The face only watches the window through a QPointer and does not own it; DestroyFormFace deletes
// it.
UniqueFaceObject QtFace::MakeFormFace(TForm& form) {
  return std::make_unique<QtFaceObject>(new FormWindow(&form));
}

// Does nothing when the window is already gone, as the QPointer then reads null. Deleting the
// window also deletes its child widgets, menus and actions, which turns their components'
// QPointers null.
void QtFace::DestroyFormFace(TForm& form) {
  FormWindow* window = FaceWindow(&form);
  if (window == nullptr) return;
  // No handler of a form half freed may run while its window goes.
  for (THandlerCall* call : window->findChildren<THandlerCall*>()) delete call;
  delete window;
}

void QtFace::ShowFormFace(TForm& form) {
  if (FormWindow* window = FaceWindow(&form)) window->show();
}
