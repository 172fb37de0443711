// Build-time tool: renders the program's drawing to a square PNG of one size,
// for the icon theme's fixed-size folders.
//
//   render_icon SVG SIZE PNG

#include <cstdlib>
#include <iostream>

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

// Checks the arguments, loads the drawing, paints it over a transparent square and saves that,
// with a message on stderr and a failure status at whichever step goes wrong.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: render_icon SVG SIZE PNG\n";
    return EXIT_FAILURE;
  }
  const QString svg = QString::fromLocal8Bit(argv[1]);
  const QString png = QString::fromLocal8Bit(argv[3]);
  bool isNumber = false;
  const int size = QString::fromLocal8Bit(argv[2]).toInt(&isNumber);
  if (!isNumber || size < 1 || size > 4096) {
    std::cerr << "render_icon: the size must be 1 to 4096 pixels, got \"" << argv[2] << "\"\n";
    return EXIT_FAILURE;
  }

  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) {
    std::cerr << "render_icon: cannot read the drawing " << argv[1] << '\n';
    return EXIT_FAILURE;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialized pixels, which would show wherever the drawing paints nothing.
  image.fill(Qt::transparent);
  {
    // The inner block destroys the painter before the save, so painting has ended by the time the
    // image is written out.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
  }
  if (!image.save(png, "PNG")) {
    std::cerr << "render_icon: cannot write " << argv[3] << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
