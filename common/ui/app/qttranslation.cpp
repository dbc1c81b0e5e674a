// SPDX-License-Identifier: GPL-3.0-or-later
#include "qttranslation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace common {

// Loads the embedded catalogue and installs it. The application owns the translator, since
// installTranslator takes no ownership; a failed load installs nothing.
void InstallQtTranslation()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral(":/i18n/qt_tg.qm")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace common
