// SPDX-License-Identifier: GPL-3.0-or-later
#include "app.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QResource>
#include <QStyleFactory>

#include "palette.h"
#include "qttranslation.h"

namespace common {

namespace {

// A face stored uncompressed is read where the program already holds it: no
// copy on the heap, and only the pages the font engine touches come in.
void RegisterFace(const QString& path)
{
    const QResource face(path);
    if (face.isValid() && face.compressionAlgorithm() == QResource::NoCompression) {
        QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char*>(face.data()), static_cast<qsizetype>(face.size())));
    } else {
        QFontDatabase::addApplicationFont(path);
    }
}

} // namespace

void InitApplication()
{
    QDirIterator faces(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")});
    while (faces.hasNext()) RegisterFace(faces.next());

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    QApplication::setFont(font);
    UseDesignPalette();
    InstallQtTranslation();
}

} // namespace common
