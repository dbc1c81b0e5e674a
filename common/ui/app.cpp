// SPDX-License-Identifier: GPL-3.0-or-later
#include "app.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QStyleFactory>

namespace common {

void InitApplication()
{
    QDirIterator faces(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")});
    while (faces.hasNext()) QFontDatabase::addApplicationFont(faces.next());

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    QApplication::setFont(font);
}

} // namespace common
