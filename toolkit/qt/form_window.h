#pragma once

#include <QMainWindow>
#include <QString>
#include <stdexcept>
#include <string>

// When true, a form class (other than TForm itself) without its own form
// description fails to load instead of staying an empty window.
extern bool RequireDerivedFormResource;

// A form class has no form description of its own.
class EResNotFound : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A window built from its form description, the Qt resource
// ":/forms/<CLASS NAME IN CAPITALS>.ui". The description's <connections> bind
// events to the form's slots by name, so handlers must be declared as slots;
// a handler written `Name()` there is called as Name(QObject* Sender) when the
// form declares that (see event_binding.h). No handler runs while loading:
// the bindings are made once every control has its stored state.
//
// Properties a description may set on its root:
//   BorderStyle  "bsSizeable" (default) or "bsSingle" (fixed size)
//   BorderIcons  comma-separated of biSystemMenu, biMinimize, biMaximize
//                (default all three)
//   Position     "poDesigned" (default) or "poScreenCenter" (centred on its
//                screen's available area when first shown)
//
// After loading, the stored numbers are adapted to the font in use:
//   1. The central widget's stored size is the client area; the window gets it
//      plus the menu bar.
//   2. Children of a group box are placed relative to its contents area below
//      the caption.
//   3. Labels (not TImage) and check boxes take their sizeHint, keeping
//      left/top; line edits and TSpinEdit take their sizeHint height. A
//      dynamic property AutoSize=false on a control keeps its stored size.
class TForm : public QMainWindow {
  Q_OBJECT
  Q_PROPERTY(QString BorderStyle READ borderStyle WRITE setBorderStyle)
  Q_PROPERTY(QString BorderIcons READ borderIcons WRITE setBorderIcons)
  Q_PROPERTY(QString Position READ position WRITE setPosition)

 public:
  explicit TForm(QWidget* parent = nullptr);
  ~TForm() override;

  // Throws EResNotFound (see RequireDerivedFormResource), or
  // std::runtime_error when the description cannot be read or names a
  // component, event or handler that does not exist.
  void LoadFromFormDescription();

  // ":/forms/TFORM1.ui" for TForm1.
  static QString FormResourceName(const QMetaObject& formClass);

  QString borderStyle() const { return borderStyle_; }
  void setBorderStyle(const QString& style) { borderStyle_ = style; }
  QString borderIcons() const { return borderIcons_; }
  void setBorderIcons(const QString& icons) { borderIcons_ = icons; }
  QString position() const { return position_; }
  void setPosition(const QString& position) { position_ = position; }

  void setVisible(bool visible) override;

 signals:
  // Each time the window is shown by the program (not when restored from
  // minimised), before it becomes active.
  void OnShow();
  // When this form becomes the application's active form. The record of the
  // active form only changes to another form, so focus coming back from
  // another program or from a message box raises no second OnActivate.
  void OnActivate();

 protected:
  // Fill member pointers here with Component<T>("Name").
  virtual void BindComponents() {}

  template <class T>
  T* Component(const char* name);

  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  static std::string ComponentError(const QMetaObject& form, const char* name, const QObject* found,
                                    const char* wanted);
  void applyClientArea();
  void applyGroupBoxOffsets();
  void applyAutoSize();
  void applyBorder();
  void centreOnScreen();

  QString borderStyle_ = QStringLiteral("bsSizeable");
  QString borderIcons_ = QStringLiteral("biSystemMenu,biMinimize,biMaximize");
  QString position_ = QStringLiteral("poDesigned");
  bool placed_ = false;
};

template <class T>
T* TForm::Component(const char* name) {
  QObject* found = findChild<QObject*>(QString::fromUtf8(name));
  if (T* typed = qobject_cast<T*>(found)) return typed;
  throw std::runtime_error(
      ComponentError(*metaObject(), name, found, T::staticMetaObject.className()));
}
