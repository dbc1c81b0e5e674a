// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtTest>

#include "suitesettings.h"

namespace testing {

// The suite's settings file in a configuration folder; its text as given,
// none for a null text.
inline void WriteSettings(const QString& folder, const QByteArray& text)
{
    if (text.isNull()) return;
    QFile file(folder + u'/' + common::kSettingsFile);
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace testing
