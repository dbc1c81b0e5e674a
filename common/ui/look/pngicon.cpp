// SPDX-License-Identifier: GPL-3.0-or-later
#include "pngicon.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>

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

} // namespace common
