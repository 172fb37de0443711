// The Qt face of the component kinds: each reaches the Qt object the form
// description created for it.

#include <QAbstractButton>
#include <QAction>
#include <QByteArray>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QStringDecoder>
#include <QWidget>

#include "platform/wipe.h"
#include "toolkit/qt/face.h"
#include "toolkit/qt/spin_edit.h"

namespace {

template <class T>
T* As(const QPointer<QObject>& object) {
  return qobject_cast<T*>(object.data());
}

}  // namespace

QString TextFromUtf8(const std::string& text) {
  QStringDecoder toUtf16(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return toUtf16(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

void WipeShared(const QString& text) {
  // A text Qt did not allocate (a literal) is no password, and read-only.
  if (!text.data_ptr().isMutable()) return;
  // Through constData: data() would copy a shared string and wipe the copy.
  platform::Wipe(const_cast<QChar*>(text.constData()),
                 static_cast<std::size_t>(text.size()) * sizeof(QChar));
}

bool QtFaceObject::Enabled() const {
  return As<QWidget>(object)->isEnabled();
}

void QtFaceObject::SetEnabled(bool enabled) {
  As<QWidget>(object)->setEnabled(enabled);
}

bool QtFaceObject::Visible() const {
  return As<QWidget>(object)->isVisible();
}

void QtFaceObject::SetVisible(bool visible) {
  As<QWidget>(object)->setVisible(visible);
}

bool QtFaceObject::Checked() const {
  return As<QCheckBox>(object)->isChecked();
}

void QtFaceObject::SetChecked(bool checked) {
  As<QCheckBox>(object)->setChecked(checked);
}

std::string QtFaceObject::Text() const {
  const auto* edit = As<QLineEdit>(object);
  // A form's caption.
  if (edit == nullptr) return As<QWidget>(object)->windowTitle().toStdString();
  QByteArray utf8 = edit->text().toUtf8();
  std::string text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  // The field may hold a password: no copy of ours outlives the call.
  platform::Wipe(utf8.data(), static_cast<std::size_t>(utf8.size()));
  return text;
}

void QtFaceObject::SetText(const std::string& text) {
  if (auto* edit = As<QLineEdit>(object))
    edit->setText(TextFromUtf8(text));
  else
    As<QWidget>(object)->setWindowTitle(QString::fromStdString(text));
}

int32_t QtFaceObject::Value() const {
  return As<SpinEditWidget>(object)->value();
}

void QtFaceObject::SetValue(int32_t value) {
  As<SpinEditWidget>(object)->setValue(value);
}

int32_t QtFaceObject::MinValue() const {
  return As<SpinEditWidget>(object)->minValue();
}

void QtFaceObject::SetMinValue(int32_t value) {
  As<SpinEditWidget>(object)->setMinValue(value);
}

int32_t QtFaceObject::MaxValue() const {
  return As<SpinEditWidget>(object)->maxValue();
}

void QtFaceObject::SetMaxValue(int32_t value) {
  As<SpinEditWidget>(object)->setMaxValue(value);
}

void QtFaceObject::Click() {
  if (auto* menu = As<QMenu>(object))
    menu->menuAction()->trigger();
  else if (auto* action = As<QAction>(object))
    action->trigger();
  else
    As<QAbstractButton>(object)->click();
}
