// The face contract's tests (tests/toolkit/contract_test.cpp), compiled as
// for the Qt face, run against the Win32 face.

#include <gtest/gtest.h>

#include "toolkit/application.h"
#include "toolkit/win32/win32_face.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  TApplication application(MakeWin32Face());
  application.SetTitle("Toolkit Test");
  application.Initialize();
  return RUN_ALL_TESTS();
}
