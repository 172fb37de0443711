#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <exception>

#include "toolkit/form.h"  // RequireDerivedFormResource, EResNotFound

class TApplication;

// Set by TApplication's constructor, emptied by its destructor.
extern TApplication* Application;

// The application object: title, start-up, forms, message loop and the error
// box for exceptions that escape an event handler.
class TApplication : public QApplication {
  Q_OBJECT

 public:
  // Where Initialize() finds the application icon, if the program has one.
  static constexpr const char* kIconResource = ":/app/icon.svg";

  TApplication(int& argc, char** argv);
  ~TApplication() override;

  // The title of the application's message boxes. Deliberately not Qt's
  // applicationDisplayName, which xcb appends to every window title.
  void SetTitle(const QString& title) { title_ = title; }
  QString Title() const { return title_; }

  // Installs the hint timing, the application icon and what screen readers
  // read of the edits.
  void Initialize();

  // Allocates a T into `reference` (so it is set while T is built), then
  // builds it from its form description. If that throws, the form is deleted,
  // `reference` emptied and the exception passed on. The first form created
  // (while it lives) is the main form; the application deletes its forms.
  template <class T>
  void CreateForm(T*& reference);

  TForm* MainForm() const { return qobject_cast<TForm*>(mainForm_.data()); }

  // Shows the main form and runs the message loop until the main form is
  // closed (returns 0) or the user ends the program from the error box
  // (returns 1).
  int Run();

  // True once the user chose to end the program from the error box.
  bool Terminated() const { return terminated_; }

  // Catches exceptions escaping event delivery and shows the error box.
  bool notify(QObject* receiver, QEvent* event) override;

  // Reports an exception that escaped an event handler in the error box.
  void HandleException(const QString& message) { ShowException(message); }

  // Error box buttons.
  static QString ContinueText() { return QStringLiteral("Continue"); }
  static QString EndProgramText() { return QStringLiteral("End program"); }

 protected:
  // The error box: modal, titled with Title(), error icon, the message, and the
  // choice to go on (default, also Esc) or to end the program.
  virtual void ShowException(const QString& message);

 private:
  void addForm(TForm* form);

  QString title_;
  // QObject pointers: events still arrive while a form is being destroyed,
  // when it is no longer a TForm.
  QPointer<QObject> mainForm_;
  QList<QPointer<QObject>> forms_;
  bool terminated_ = false;
};

template <class T>
void TApplication::CreateForm(T*& reference) {
  reference = new T();
  try {
    reference->LoadFromFormDescription();
  } catch (...) {
    delete reference;
    reference = nullptr;
    throw;
  }
  addForm(reference);
}
