// SPDX-License-Identifier: GPL-3.0-or-later
// A build step: a window's icon, its PNG picture, written as the pixels a
// pixmap of it holds (premultiplied ARGB, 32 bits a pixel, row by row, after
// its width and height as two 32-bit numbers), so that a program shows its
// icon without decoding a PNG at every start (common::WindowIcon).
//
//   iconpixels PICTURE.png OUTPUT
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <array>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: iconpixels PICTURE.png OUTPUT\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "png");
    reader.setAutoDetectImageFormat(false);
    // As a pixmap converts it when the window is given its icon.
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        std::fprintf(stderr, "iconpixels: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "iconpixels: %s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    const std::array<quint32, 2> size{quint32(image.width()), quint32(image.height())};
    out.write(reinterpret_cast<const char*>(size.data()), sizeof size);
    for (int y = 0; y < image.height(); ++y)
        out.write(reinterpret_cast<const char*>(image.constScanLine(y)), qint64(image.width()) * 4);
    return out.flush() && out.error() == QFile::NoError ? 0 : 1;
}
