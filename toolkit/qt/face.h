#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <string>

#include "toolkit/components.h"

class FormWindow;
class TForm;

// What stands behind a component in the Qt face: the Qt object the form
// description created for it (for a form, its window). Gone with its window.
class QtFaceObject final : public TFaceObject {
 public:
  explicit QtFaceObject(QObject* made) : object(made) {}

  bool Enabled() const override;
  void SetEnabled(bool enabled) override;
  bool Visible() const override;
  void SetVisible(bool visible) override;
  bool Checked() const override;
  void SetChecked(bool checked) override;
  std::string Text() const override;
  void SetText(const std::string& text) override;
  int32_t Value() const override;
  void SetValue(int32_t value) override;
  int32_t MinValue() const override;
  void SetMinValue(int32_t value) override;
  int32_t MaxValue() const override;
  void SetMaxValue(int32_t value) override;
  void Click() override;

  QPointer<QObject> object;
};

// The Qt object behind a component, or nullptr. A component of this face
// holds this face's object.
inline QObject* FaceObject(const TComponent* component) {
  return component != nullptr && component->Face() != nullptr
             ? static_cast<const QtFaceObject*>(component->Face())->object.data()
             : nullptr;
}

// The same, as a Qt class of the caller's choice (nullptr if it is not one).
template <class T>
T* FaceObject(const TComponent* component) {
  return qobject_cast<T*>(FaceObject(component));
}

// The window behind a form.
FormWindow* FaceWindow(const TForm* form);

// UTF-8 text as Qt's, keeping a leading U+FEFF, which QString::fromUtf8 would
// take for a byte order mark and drop: a password may begin with it.
QString TextFromUtf8(const std::string& text);

// Overwrites the characters of `text` where they lie, in every string that
// shares them, before they are freed: for texts that may be a password, once
// nothing reads them any more (a screen reader may still be handed a text
// being replaced, so a field's text is wiped only as its window goes).
void WipeShared(const QString& text);

// Wipes what the program holds of the text it last put on the clipboard.
// After Qt has ended: Qt hands that text to a clipboard manager as it ends.
void WipeClipboardText();
