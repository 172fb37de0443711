#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <QString>
#include <string>

#include "toolkit/window_frame.h"

class TForm;

// The window behind a TForm, built from the form's description, the Qt
// resource ":/forms/<CLASS NAME IN CAPITALS>.ui", by BuildFormWindow. The
// description's <connections> are made by the form (see event_binding.h),
// once every control has its stored state, so no handler runs while loading.
//
// Its frame and first place are the core's (toolkit/window_frame.h): a fixed
// size, the title bar's icons, centred on its screen's available area when
// first shown.
//
// After loading, the stored numbers are adapted to the font in use:
//   1. The central widget's stored size is the client area; the window gets it
//      plus the menu bar.
//   2. Children of a group box are placed relative to its contents area below
//      the caption.
//   3. Labels (not ImageWidget) and check boxes take their sizeHint, keeping
//      left/top; line edits and SpinEditWidget take their sizeHint height. A
//      dynamic property AutoSize=false on a control keeps its stored size.
class FormWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The form it stands behind, which records its activations; none for a
  // window made only to ask what it has.
  explicit FormWindow(TForm* form = nullptr);
  // Wipes the text of each edit field: any of them may hold a password.
  ~FormWindow() override;

  // Adapts the stored numbers to the font in use, as said above, and frames
  // the window as `frame` says.
  void adaptLayout(const WindowFrame& frame);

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
  void applyGroupBoxOffsets();
  void applyAutoSize();
  void applyMirroring();
  void applyBorder();
  void centreOnScreen();

  WindowFrame frame_;
  TForm* form_;
  bool placed_ = false;
};
