#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/components.h"
#include "toolkit/face.h"
#include "toolkit/spin_edit_rules.h"
#include "toolkit/vocabulary.h"

// What stands behind a component without a display: its state in memory and
// the handlers bound to its events, which run at once when it changes as the
// native control would raise them.
class HeadlessObject final : public TFaceObject {
 public:
  explicit HeadlessObject(vocabulary::Kind kind) : kind(kind) {}

  bool Enabled() const override { return enabled; }
  void SetEnabled(bool value) override { enabled = value; }
  bool Visible() const override { return visible; }
  void SetVisible(bool value) override { visible = value; }
  bool Checked() const override { return checked; }
  void SetChecked(bool value) override;
  std::string Text() const override { return text; }
  void SetText(const std::string& value) override { text = value; }
  int32_t Value() const override { return spin.Value(); }
  void SetValue(int32_t value) override { Show(spin.SetValue(value)); }
  int32_t MinValue() const override { return spin.MinValue(); }
  void SetMinValue(int32_t value) override { Show(spin.SetMinValue(value)); }
  int32_t MaxValue() const override { return spin.MaxValue(); }
  void SetMaxValue(int32_t value) override { Show(spin.SetMaxValue(value)); }
  void Click() override;

  // Runs the handlers bound to the event, reporting what escapes one as the
  // faces do.
  void Raise(vocabulary::Event event);

  vocabulary::Kind kind;
  bool enabled = true;
  bool visible = true;
  bool checked = false;
  // An edit's text, a spin edit's as shown, a form's caption.
  std::string text;
  SpinEditRules spin;
  std::map<vocabulary::Event, std::vector<std::function<void()>>> events;

 private:
  // A spin edit's text rewritten to the number the rules ask for.
  void Show(std::optional<int32_t> shown);
};

// A face without a display: forms are built from description files into
// HeadlessObjects, and what the program would show or hand to the desktop is
// recorded here instead.
class HeadlessFace final : public TFace {
 public:
  // Where each form class's description is read from.
  std::map<std::string, std::string> descriptionFiles;

  // What was shown or handed over, in order.
  std::vector<std::string> messages;
  std::vector<std::string> errors;
  std::vector<std::string> openedUrls;
  std::string clipboard;

  void Initialize(const std::string&) override {}
  int RunMessageLoop() override { return 0; }
  void QuitMessageLoop(int) override {}
  ErrorBoxChoice ShowErrorBox(const ErrorBox& box) override;
  NativeErrorBox ErrorBoxAsHandedOver(const ErrorBox& box) override;
  void ShowMessage(const std::string&, const std::string& text) override {
    messages.push_back(text);
  }
  void ShowStartupError(const std::string&, const std::string& message) override {
    errors.push_back(message);
  }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  void OpenURL(const std::string& url) override { openedUrls.push_back(url); }

  UniqueFaceObject MakeFormFace(TForm& form) override;
  void DestroyFormFace(TForm& form) override;
  // Shows the form and makes it the active one, raising OnShow and then
  // OnActivate as a window system would.
  void ShowFormFace(TForm& form) override;
  std::optional<std::string> FormDescriptionText(const std::string& formClass) override;
  void BuildFormFace(TForm& form, const form_description::FormDescription* description) override;
};
