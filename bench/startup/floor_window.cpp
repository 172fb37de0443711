// The floor for start-up cost: a bare Qt Widgets window with a menu bar built
// in code, no form description, no pictures, no resources. It takes the same
// size and final title as the program, so the benchmark can wait for both the
// same way.

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  QMenu* help = window.menuBar()->addMenu(QStringLiteral("Help"));
  help->addAction(QStringLiteral("About"));
  help->addAction(QStringLiteral("Check for new version"));
  auto* client = new QWidget(&window);
  client->setFixedSize(535, 293);
  window.setCentralWidget(client);
  window.setWindowTitle(QStringLiteral("Password Generator version " PG_FLOOR_VERSION));
  window.show();
  return app.exec();
}
