#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <string>

#include "toolkit/components.h"

class FormWindow;
class TForm;

// What stands behind a component in the Qt face: the Qt object the form
// description created for it. Gone with its window.
struct TFaceObject {
  QPointer<QObject> object;
};

// The Qt object behind a component, or nullptr.
inline QObject* FaceObject(const TComponent* component) {
  return component != nullptr && component->Face() != nullptr ? component->Face()->object.data()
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
