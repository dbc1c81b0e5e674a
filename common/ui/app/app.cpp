// SPDX-License-Identifier: GPL-3.0-or-later
#include "app.h"

#include <QFont>
#include <QStyleFactory>

#include "boxaccessible.h"
#include "drawnplaces.h"
#include "enterkey.h"
#include "focusstyle.h"
#include "palette.h"
#include "qttranslation.h"

namespace common {

void InitApplication(TFaceList faces)
{
    RegisterFaces(faces);
    QApplication::setStyle(new TFocusStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    QApplication::setFont(font);
    UseDesignPalette();
    InstallQtTranslation();
    UseBoxAccessibility();
    PressFocusedButtonOnEnter();
    TellDrawnPlaces();
}

} // namespace common
