#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <QString>

class TForm;

// The window behind a TForm, built from the form's description, the Qt
// resource ":/forms/<CLASS NAME IN CAPITALS>.ui", by BuildFormWindow. The
// description's <connections> are made by the form (see event_binding.h),
// once every control has its stored state, so no handler runs while loading.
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
//   3. Labels (not ImageWidget) and check boxes take their sizeHint, keeping
//      left/top; line edits and SpinEditWidget take their sizeHint height. A
//      dynamic property AutoSize=false on a control keeps its stored size.
class FormWindow : public QMainWindow {
  Q_OBJECT
  Q_PROPERTY(QString BorderStyle READ borderStyle WRITE setBorderStyle)
  Q_PROPERTY(QString BorderIcons READ borderIcons WRITE setBorderIcons)
  Q_PROPERTY(QString Position READ position WRITE setPosition)

 public:
  // The form it stands behind, which records its activations; none for a
  // window made only to ask what it has.
  explicit FormWindow(TForm* form = nullptr);
  // Wipes the text of each edit field: any of them may hold a password.
  ~FormWindow() override;

  // Adapts the stored numbers to the font in use, as said above.
  void adaptLayout();

  // ":/forms/TFORM1.ui" for TForm1.
  static QString FormResourceName(const QString& formClass);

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
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void applyClientArea();
  void applyGroupBoxOffsets();
  void applyAutoSize();
  void applyBorder();
  void centreOnScreen();

  QString borderStyle_ = QStringLiteral("bsSizeable");
  QString borderIcons_ = QStringLiteral("biSystemMenu,biMinimize,biMaximize");
  QString position_ = QStringLiteral("poDesigned");
  TForm* form_;
  bool placed_ = false;
};
