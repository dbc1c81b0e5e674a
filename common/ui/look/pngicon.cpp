// SPDX-License-Identifier: GPL-3.0-or-later
#include "pngicon.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QResource>
#include <array>
#include <cstring>

namespace common {

QIcon PngIcon(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&file, "png");
    // Otherwise every image plugin is loaded to be asked whether it reads
    // the file, before the built-in reader is tried.
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

// The pixels take neither the PNG reader nor zlib at the start.
QIcon WindowIcon(const QString& program)
{
    const QResource pixels(QStringLiteral(":/%1/%1.pixels").arg(program));
    std::array<quint32, 2> size{};
    if (pixels.isValid() && pixels.compressionAlgorithm() == QResource::NoCompression
        && pixels.size() >= qint64(sizeof size)) {
        std::memcpy(size.data(), pixels.data(), sizeof size);
        const qint64 row = qint64(size[0]) * 4;
        if (size[0] > 0 && size[0] <= 1024 && size[1] > 0 && size[1] <= 1024
            && pixels.size() == qint64(sizeof size) + row * size[1]) {
            // Copied row by row: a resource's data need not be aligned as
            // an image's rows must.
            QImage image{int(size[0]), int(size[1]), QImage::Format_ARGB32_Premultiplied};
            const uchar* from = pixels.data() + sizeof size;
            for (int y = 0; y < image.height(); ++y)
                std::memcpy(image.scanLine(y), from + y * row, size_t(row));
            return QIcon(QPixmap::fromImage(image));
        }
    }
    return PngIcon(QStringLiteral(":/%1/%1.png").arg(program));
}

} // namespace common
