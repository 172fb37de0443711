/*
 * Checks how ImageWidget loads an SVG file: the size it reports, its sharpness at two pixel
 * densities, and the null picture for a missing file. The fixture writes a small half-filled
 * drawing into a temporary directory before each test, and the directory goes with the fixture.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "toolkit/qt/image.h"

namespace {

// 16 x 10, its left 7.5 units opaque: at 1x the edge falls inside a pixel,
// at 2x between two.
const char kHalfFilled[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="10" viewBox="0 0 16 10">)"
    R"(<rect x="0" y="0" width="7.5" height="10" fill="#000"/></svg>)";

class ImageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // A local object, so the file is closed and its contents flushed before the test body reads
    // it.
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kHalfFilled);
  }

  QString Path() const { return dir.filePath("half.svg"); }

  QTemporaryDir dir;
};

TEST_F(ImageFileTest, TakesTheFilesOwnSize) {
  ImageWidget image;
  image.setPictureFile(Path());
  EXPECT_EQ(image.picture().deviceIndependentSize(), QSizeF(16, 10));
  EXPECT_TRUE(image.picture().hasAlphaChannel());
  EXPECT_EQ(image.pictureFile(), Path());
}

TEST_F(ImageFileTest, IsDrawnAtThePixelDensityNotScaledUp) {
  struct Case {
    qreal ratio;
    QSize pixels;
    int lastOpaque, firstClear;
  };
  // An enlarged 1x picture would blur the edge over two pixels at 2x.
  const Case kCases[] = {{1, {16, 10}, 6, 8}, {2, {32, 20}, 14, 15}};
  for (const Case& c : kCases) {
    const QPixmap picture = ImageWidget::LoadPicture(Path(), c.ratio);
    EXPECT_EQ(picture.size(), c.pixels) << "ratio " << c.ratio;
    EXPECT_EQ(picture.devicePixelRatio(), c.ratio);
    const QImage image = picture.toImage();
    EXPECT_EQ(qAlpha(image.pixel(c.lastOpaque, 5)), 255) << "ratio " << c.ratio;
    EXPECT_EQ(qAlpha(image.pixel(c.firstClear, 5)), 0) << "ratio " << c.ratio;
  }
}

TEST_F(ImageFileTest, MissingFileGivesNoPicture) {
  EXPECT_TRUE(ImageWidget::LoadPicture(dir.filePath("missing.svg"), 1).isNull());
}

}  // namespace
