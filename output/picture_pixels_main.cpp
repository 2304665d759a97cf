// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: writes the pixels of a grey picture as a binary PGM (P5,
// maxval 255, rows unpadded), the form in which the picture store takes the
// digits and signs straight from the program's memory instead of decoding
// PNGs at every start. Usage: hissan_picture_pixels IN.png OUT.pgm

#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: hissan_picture_pixels IN.png OUT.pgm\n");
    return 2;
  }
  const QImage image(QString::fromLocal8Bit(argv[1]));
  if (image.isNull() || image.format() != QImage::Format_Grayscale8) {
    std::fprintf(stderr, "hissan_picture_pixels: %s is not an 8-bit grey picture\n", argv[1]);
    return 1;
  }
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "hissan_picture_pixels: cannot write %s\n", argv[2]);
    return 1;
  }
  out.write(QByteArray("P5\n") + QByteArray::number(image.width()) + ' ' + QByteArray::number(image.height()) +
            "\n255\n");
  for (int y = 0; y < image.height(); ++y)
    out.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.width());
  return out.error() == QFileDevice::NoError && out.flush() ? 0 : 1;
}
