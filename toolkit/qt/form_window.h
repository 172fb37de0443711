#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <QString>
#include <memory>
#include <string>

#include "toolkit/form_description.h"
#include "toolkit/form_plan.h"
#include "toolkit/window_frame.h"

class TForm;

// The window behind a TForm, built from the form's description, the Qt
// resource ":/forms/<CLASS NAME IN CAPITALS>.ui", by BuildFormWindow. The
// description's <connections> are made by the form (see event_binding.h),
// once every control has its stored state, so no handler runs while loading.
//
// Its frame, first place and every control's place, order and buddy are the
// core's plan (toolkit/form_plan.h), measured in the window's font and style;
// the central widget is the client area, and the window gets it plus the menu
// bar.
class FormWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The form it stands behind, which records its activations; none for a
  // window made only to ask what it has.
  explicit FormWindow(TForm* form = nullptr);
  // Wipes the text of each edit field: any of them may hold a password.
  ~FormWindow() override;

  // Places and frames the controls the builder made as the core's plan of
  // `description` says.
  void placeByPlan(const form_description::FormDescription& description, bool rightToLeft);

  // What the plan measures, in this window's font and style.
  std::unique_ptr<FaceMetrics> metrics() const;

  // ":/forms/TFORM1.ui" for TForm1.
  static QString FormResourceName(const std::string& formClass);

  const WindowFrame& frame() const { return frame_; }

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
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void applyClientArea();
  void applyBorder();
  void centreOnScreen();

  WindowFrame frame_;
  TForm* form_;
  bool placed_ = false;
};
