#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "toolkit/vocabulary.h"

// The components a form is built of, as its handlers see them. Each kind is
// one class; what stands behind it on screen (a Qt widget, a Win32 control)
// is the face object the application's face made for it, which the members
// below that reach the screen ask. Text is UTF-8 throughout.

// What stands behind a component on screen: each face derives its own and
// answers for the kinds it makes; a component asks only what its kind has.
class TFaceObject {
 public:
  TFaceObject() = default;
  TFaceObject(const TFaceObject&) = delete;
  TFaceObject& operator=(const TFaceObject&) = delete;
  virtual ~TFaceObject() = default;

  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  // A check box's state; setting another raises its change event.
  virtual bool Checked() const = 0;
  virtual void SetChecked(bool checked) = 0;
  // An edit's text, a form's caption.
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  // A spin edit's value and bounds (SpinEditRules).
  virtual int32_t Value() const = 0;
  virtual void SetValue(int32_t value) = 0;
  virtual int32_t MinValue() const = 0;
  virtual void SetMinValue(int32_t value) = 0;
  virtual int32_t MaxValue() const = 0;
  virtual void SetMaxValue(int32_t value) = 0;
  // A button pressed or a menu command chosen, as by the user.
  virtual void Click() = 0;
};
using UniqueFaceObject = std::unique_ptr<TFaceObject>;

// A class's name as written in the source ("TCheckBox"), not as the compiler
// mangles it.
std::string ReadableClassName(const std::type_info& type);

// The root of everything that can raise an event: handlers take the sender as
// a TObject*.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  // The class's own name, as written in the source ("TForm1", "TCheckBox").
  std::string ClassName() const;
};

// A named part of a form; the form creates, owns and frees its components.
// A component owns what its face made for it.
class TComponent : public TObject {
 public:
  TComponent(std::string name, UniqueFaceObject face)
      : name_(std::move(name)), face_(std::move(face)) {}

  const std::string& Name() const { return name_; }
  TFaceObject* Face() const { return face_.get(); }

 protected:
  void SetName(std::string name) { name_ = std::move(name); }

 private:
  std::string name_;
  UniqueFaceObject face_;
};

// A component the user sees.
class TControl : public TComponent {
 public:
  using TComponent::TComponent;

  // A disabled control is greyed and takes no input or focus.
  bool Enabled() const;
  void SetEnabled(bool enabled);
  bool Visible() const;
  void SetVisible(bool visible);
};

class TGroupBox : public TControl {
 public:
  using TControl::TControl;
};

class TLabel : public TControl {
 public:
  using TControl::TControl;
};

class TCheckBox : public TControl {
 public:
  using TControl::TControl;

  bool Checked() const;
  // Raises the box's change event when the state changes.
  void SetChecked(bool checked);
};

// A single-line edit field.
class TEdit : public TControl {
 public:
  using TControl::TControl;

  std::string Text() const;
  void SetText(const std::string& text);
};

// A whole-number field with up and down arrows. Its value follows its text
// within [MinValue, MaxValue]; toolkit/spin_edit_rules.h has the rules in
// full, which both faces follow.
class TSpinEdit : public TControl {
 public:
  using TControl::TControl;

  int32_t Value() const;
  void SetValue(int32_t value);
  int32_t MinValue() const;
  void SetMinValue(int32_t value);
  int32_t MaxValue() const;
  void SetMaxValue(int32_t value);
};

// A picture; a hidden one shows no hint either.
class TImage : public TControl {
 public:
  using TControl::TControl;
};

// An etched line or frame.
class TBevel : public TControl {
 public:
  using TControl::TControl;
};

// A push button with a picture beside its caption.
class TBitBtn : public TControl {
 public:
  using TControl::TControl;

  // As if the user had pressed it.
  void Click();
};

// The menu bar of a form.
class TMainMenu : public TComponent {
 public:
  using TComponent::TComponent;
};

// An entry of a menu, a command or a drop-down of further entries.
class TMenuItem : public TComponent {
 public:
  using TComponent::TComponent;

  // As if the user had chosen it.
  void Click();
};

// The component a class of the vocabulary becomes, named and holding what the
// face made for it; nullptr for a kind that is no component (the window
// itself, its client area, a layout), and `face` is freed. The same for
// every face.
std::unique_ptr<TComponent> MakeComponent(vocabulary::Kind kind, std::string name,
                                          UniqueFaceObject face);
