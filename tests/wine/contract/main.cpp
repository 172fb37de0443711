// The face contract's tests (tests/toolkit/contract_test.cpp), compiled as
// for the Qt face, run against the Win32 face.

#include <gtest/gtest.h>

#include "toolkit/application.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  TApplication application(argc, argv);
  application.SetTitle("Toolkit Test");
  application.Initialize();
  return RUN_ALL_TESTS();
}
