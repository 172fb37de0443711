#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of `size` inside a frame of `frame` goes so that the framed
// whole is centred on `area`. The numbers may be anything a platform reports
// under an odd scale factor: margins that are negative or larger than the
// area count as no frame, and the sum is taken without overflow.
QPoint CentredTopLeft(const QRect& area, QSize size, QMargins frame);
