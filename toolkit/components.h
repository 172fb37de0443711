#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "toolkit/vocabulary.h"

// The components a form is built of, as its handlers see them. Each kind is
// one class; what stands behind it on screen (a Qt widget, a Win32 control)
// belongs to the face the program is linked with, which defines the members
// below that reach the screen. Text is UTF-8 throughout.

// What the face keeps for a component; each face defines it (toolkit/face.h).
struct TFaceObject;
struct TFaceObjectDeleter {
  void operator()(TFaceObject* face) const;
};
using UniqueFaceObject = std::unique_ptr<TFaceObject, TFaceObjectDeleter>;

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
