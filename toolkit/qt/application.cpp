#include "toolkit/qt/application.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/output.h"
#include "toolkit/application.h"
#include "toolkit/face.h"
#include "toolkit/qt/face.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/hint_style.h"
#include "toolkit/qt/qt64_workarounds/accessible_description.h"
#include "toolkit/qt/qt64_workarounds/accessible_edit.h"
#include "toolkit/qt/qt64_workarounds/accessible_focus.h"
#include "toolkit/qt/qt_face.h"
#include "toolkit/qt/runtime_folder.h"
#include "toolkit/qt/session_checks.h"
#include "toolkit/qt/x_display_probe.h"
#include "toolkit/translation.h"

namespace {

// Not through <iostream>: its set-up costs every start, for a line that
// comes out on failures only.
void SayOnTerminal(const std::string& line) {
  platform::WriteAll(2, QCoreApplication::applicationName().toStdString() + ": " + line + "\n");
}

[[noreturn]] void CannotStart(const std::string& reason) {
  SayOnTerminal(reason);
  RemoveRuntimeFolder();
  // Qt may be half made: nothing of it is to be torn down.
  std::_Exit(TApplication::kExitAfterError);
}

// Settles the environment Qt reads, or ends the program with one line.
void PrepareSession(const SessionEnvironment& env) {
  if (const std::optional<std::string> problem =
          PlatformProblem(env, QtApplication::headlessAllowed))
    CannotStart(*problem);
  if (const std::optional<std::string> problem = ScaleSettingProblem(env)) CannotStart(*problem);
  if (const std::optional<XDisplayAddress> display = XDisplayToProbe(env))
    if (AskXDisplay(*display, kXDisplayAnswerBound) == XDisplayReply::Silent)
      CannotStart(SilentXDisplayMessage());
  const QString userBus = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus");
  const bool userBusExists =
      qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") && QFileInfo(userBus).exists();
  if (const std::optional<std::string> address = BusAddressToSet(env, userBusExists))
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray::fromStdString(*address));
  ProvideRuntimeFolder();
}

// While Qt starts its platform, its messages are held back: if no platform
// starts, Qt says so over several lines and aborts, and one line of ours
// stands for them. Once it has started they go out as ever.
struct HeldMessage {
  QtMsgType type;
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};
std::vector<HeldMessage> heldMessages;
std::vector<PlatformAttempt> platformsTried;
QtMessageHandler passOn = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (const std::optional<PlatformAttempt> attempt = ReadPlatformAttempt(text.toStdString()))
    platformsTried.push_back(*attempt);
  if (type == QtFatalMsg)
    CannotStart(NoWindowSystemMessage(platformsTried, ReadSessionEnvironment()));
  heldMessages.push_back(
      {type, context.file, context.line, context.function, context.category, text});
}

// Qt loads plugins from the folders these name too, into the window that
// shows passwords; the program takes no configuration, so only Qt's own
// plugins load. They are put back once Qt has started, for the programs
// the window opens (the browser), which may be Qt's and want them.
constexpr const char* kPluginFolderVariables[] = {"QT_PLUGIN_PATH", "QT_QPA_PLATFORM_PLUGIN_PATH"};

std::unique_ptr<QtApplication> StartQt(int argc, char** argv) {
  PrepareSession(ReadSessionEnvironment());
  std::vector<std::optional<QByteArray>> pluginFolders;
  for (const char* name : kPluginFolderVariables) {
    pluginFolders.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                            : std::nullopt);
    qunsetenv(name);
  }
  QCoreApplication::setLibraryPaths({QLibraryInfo::path(QLibraryInfo::PluginsPath)});
  // Qt takes options from the command line (-platform, -display,
  // -platformpluginpath...) that would pass the checks above by; the program
  // reads no arguments, so Qt gets its name alone. Qt keeps both for its life.
  static int qtArgc = argc > 0 ? 1 : 0;
  static char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
  passOn = qInstallMessageHandler(HoldMessage);
  auto app = std::make_unique<QtApplication>(qtArgc, qtArgv);
  qInstallMessageHandler(passOn);
  for (size_t i = 0; i < pluginFolders.size(); ++i)
    if (pluginFolders[i]) qputenv(kPluginFolderVariables[i], *pluginFolders[i]);
  for (const HeldMessage& m : heldMessages)
    qt_message_output(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
  heldMessages.clear();
  platformsTried.clear();
  return app;
}

}  // namespace

QtApplication::QtApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool QtApplication::notify(QObject* receiver, QEvent* event) {
  try {
    const bool handled = QApplication::notify(receiver, event);
    // Closing the main form ends the loop even if other windows are open.
    if (event->type() == QEvent::Close && event->isAccepted() && Application != nullptr &&
        receiver == FaceWindow(Application->MainForm()) &&
        QThread::currentThread()->loopLevel() > 0)
      exit(0);
    return handled;
  } catch (...) {
    ReportException(std::current_exception());
  }
  return false;
}

std::unique_ptr<TFace> MakeQtFace(int& argc, char** argv, const std::string& programName) {
  return std::make_unique<QtFace>(argc, argv, programName);
}

QtFace::QtFace(int& argc, char** argv, const std::string& programName) {
  if (!programName.empty()) {
    // Fixes WM_CLASS and the desktop-file id, so the desktop entry finds the
    // window; both must be known before Qt starts.
    QCoreApplication::setApplicationName(QString::fromStdString(programName));
    QGuiApplication::setDesktopFileName(QString::fromStdString(programName));
  }
  app_ = StartQt(argc, argv);
}

QtFace::~QtFace() {
  app_.reset();
  WipeClipboardText();
  RemoveRuntimeFolder();
}

void QtFace::Initialize(const std::string&) {
  QtApplication* app = app_.get();
  // Qt carries the direction to every window, menu and box it lays out; the
  // form's controls stand where the core's plan puts them, mirrored with it.
  app->setLayoutDirection(RightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
  app->setStyle(new THintStyle);
  app->installEventFilter(new THintTimer(app));
  InstallAccessibleEdits();
  InstallDescriptionLender(app);
  app->installEventFilter(new TFocusAnnouncer(app));
  if (QFile::exists(QString::fromLatin1(QtApplication::kIconResource)))
    app->setWindowIcon(QIcon(QString::fromLatin1(QtApplication::kIconResource)));
}

int QtFace::RunMessageLoop() {
  return QApplication::exec();
}

void QtFace::QuitMessageLoop(int code) {
  if (QThread::currentThread()->loopLevel() > 0) QApplication::exit(code);
}

namespace {

// The error box, made but not shown; its destructive button ends the program.
std::unique_ptr<QMessageBox> MakeErrorBox(const ErrorBox& box, QWidget* owner) {
  auto made = std::make_unique<QMessageBox>(
      QMessageBox::Critical, QString::fromStdString(box.title), QString::fromStdString(box.message),
      QMessageBox::NoButton, owner);
  // A message may quote outside text, which must not turn into markup.
  made->setTextFormat(Qt::PlainText);
  QPushButton* goOn =
      made->addButton(QString::fromStdString(box.continueText), QMessageBox::AcceptRole);
  made->addButton(QString::fromStdString(box.endProgramText), QMessageBox::DestructiveRole);
  made->setDefaultButton(goOn);
  made->setEscapeButton(goOn);
  made->setWindowModality(Qt::ApplicationModal);
  return made;
}

std::string ButtonText(const QAbstractButton* button) {
  return button != nullptr ? button->text().toStdString() : std::string();
}

}  // namespace

ErrorBoxChoice QtFace::ShowErrorBox(const ErrorBox& box) {
  QWidget* owner = Application != nullptr ? FaceWindow(Application->MainForm()) : nullptr;
  if (owner == nullptr || !owner->isVisible()) owner = QApplication::activeWindow();
  const std::unique_ptr<QMessageBox> shown = MakeErrorBox(box, owner);
  shown->exec();
  QAbstractButton* chosen = shown->clickedButton();
  return chosen != nullptr && shown->buttonRole(chosen) == QMessageBox::DestructiveRole
             ? ErrorBoxChoice::EndProgram
             : ErrorBoxChoice::Continue;
}

NativeErrorBox QtFace::ErrorBoxAsHandedOver(const ErrorBox& box) {
  const std::unique_ptr<QMessageBox> made = MakeErrorBox(box, nullptr);
  NativeErrorBox seen;
  seen.title = made->windowTitle().toStdString();
  seen.message = made->text().toStdString();
  seen.errorIcon = made->icon() == QMessageBox::Critical;
  seen.plainText = made->textFormat() == Qt::PlainText;
  for (const QAbstractButton* button : made->buttons()) seen.choices.push_back(ButtonText(button));
  seen.defaultChoice = ButtonText(made->defaultButton());
  seen.escapeChoice = ButtonText(made->escapeButton());
  return seen;
}

void QtFace::ShowMessage(const std::string& title, const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::NoButton,
                  Application != nullptr ? FaceWindow(Application->MainForm()) : nullptr);
  // Its text comes from a catalog: shown as written, never as markup that
  // would load a picture or offer a link.
  box.setTextFormat(Qt::PlainText);
  QPushButton* ok =
      box.addButton(QString::fromStdString(Translated("&OK")), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

void QtFace::ShowStartupError(const std::string& title, const std::string& message) {
  // Said on both channels: a terminal user sees it too.
  SayOnTerminal(message);
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title), QString::fromUtf8(message));
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
