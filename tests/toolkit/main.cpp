#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "toolkit/application.h"
#include "toolkit/qt/application.h"
#include "toolkit/qt/qt_face.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Also when the test list is read at build time, outside CTest's environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QtApplication::headlessAllowed = true;
  TApplication application(MakeQtFace(argc, argv));
  application.SetTitle("Toolkit Test");
  application.Initialize();
  return RUN_ALL_TESTS();
}
