#include "toolkit/application.h"

#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

#include "toolkit/accessible_description.h"
#include "toolkit/accessible_edit.h"
#include "toolkit/accessible_focus.h"
#include "toolkit/hint_style.h"

TApplication* Application = nullptr;

namespace {
constexpr int kExitAfterError = 1;
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  Application = this;
}

TApplication::~TApplication() {
  for (const QPointer<QObject>& form : forms_) delete form.data();
  Application = nullptr;
}

void TApplication::Initialize() {
  setStyle(new THintStyle);
  installEventFilter(new THintTimer(this));
  InstallAccessibleEdits();
  InstallDescriptionLender(this);
  installEventFilter(new TFocusAnnouncer(this));
  if (QFile::exists(QString::fromLatin1(kIconResource)))
    setWindowIcon(QIcon(QString::fromLatin1(kIconResource)));
}

void TApplication::addForm(TForm* form) {
  forms_.removeAll(nullptr);
  forms_.append(form);
  if (mainForm_.isNull()) mainForm_ = form;
}

int TApplication::Run() {
  terminated_ = false;
  if (TForm* form = MainForm()) form->show();
  // The error box may already have ended the program while the form was shown.
  if (terminated_) return kExitAfterError;
  const int code = exec();
  return terminated_ ? kExitAfterError : code;
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    const bool handled = QApplication::notify(receiver, event);
    // Closing the main form ends the loop even if other windows are open.
    if (event->type() == QEvent::Close && event->isAccepted() && receiver == mainForm_.data() &&
        QThread::currentThread()->loopLevel() > 0)
      exit(0);
    return handled;
  } catch (const std::exception& error) {
    ShowException(QString::fromUtf8(error.what()));
  } catch (...) {
    ShowException(QStringLiteral("unknown error"));
  }
  return false;
}

void TApplication::ShowException(const QString& message) {
  QWidget* owner = MainForm();
  if (owner == nullptr || !owner->isVisible()) owner = activeWindow();
  QMessageBox box(QMessageBox::Critical, title_, message, QMessageBox::NoButton, owner);
  QPushButton* goOn = box.addButton(ContinueText(), QMessageBox::AcceptRole);
  QPushButton* end = box.addButton(EndProgramText(), QMessageBox::DestructiveRole);
  box.setDefaultButton(goOn);
  box.setEscapeButton(goOn);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  if (box.clickedButton() != end) return;
  terminated_ = true;
  if (QThread::currentThread()->loopLevel() > 0) exit(kExitAfterError);
}
