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
#include "toolkit/components.h"
#include "toolkit/qt/face.h"
#include "toolkit/qt/spin_edit.h"

namespace {

QWidget* Widget(const TComponent* component) {
  return FaceObject<QWidget>(component);
}

SpinEditWidget* Spin(const TSpinEdit* spin) {
  return FaceObject<SpinEditWidget>(spin);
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

bool TControl::Enabled() const {
  return Widget(this)->isEnabled();
}

void TControl::SetEnabled(bool enabled) {
  Widget(this)->setEnabled(enabled);
}

bool TControl::Visible() const {
  return Widget(this)->isVisible();
}

void TControl::SetVisible(bool visible) {
  Widget(this)->setVisible(visible);
}

bool TCheckBox::Checked() const {
  return FaceObject<QCheckBox>(this)->isChecked();
}

void TCheckBox::SetChecked(bool checked) {
  FaceObject<QCheckBox>(this)->setChecked(checked);
}

std::string TEdit::Text() const {
  QByteArray utf8 = FaceObject<QLineEdit>(this)->text().toUtf8();
  std::string text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  // The field may hold a password: no copy of ours outlives the call.
  platform::Wipe(utf8.data(), static_cast<std::size_t>(utf8.size()));
  return text;
}

void TEdit::SetText(const std::string& text) {
  FaceObject<QLineEdit>(this)->setText(TextFromUtf8(text));
}

int32_t TSpinEdit::Value() const {
  return Spin(this)->value();
}

void TSpinEdit::SetValue(int32_t value) {
  Spin(this)->setValue(value);
}

int32_t TSpinEdit::MinValue() const {
  return Spin(this)->minValue();
}

void TSpinEdit::SetMinValue(int32_t value) {
  Spin(this)->setMinValue(value);
}

int32_t TSpinEdit::MaxValue() const {
  return Spin(this)->maxValue();
}

void TSpinEdit::SetMaxValue(int32_t value) {
  Spin(this)->setMaxValue(value);
}

void TBitBtn::Click() {
  FaceObject<QAbstractButton>(this)->click();
}

void TMenuItem::Click() {
  if (auto* menu = FaceObject<QMenu>(this))
    menu->menuAction()->trigger();
  else
    FaceObject<QAction>(this)->trigger();
}
