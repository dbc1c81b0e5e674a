// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "clock.h"

namespace testing {

// The lines of one golden file, from $GOLDEN_VECTORS or the project's copy.
inline QList<QJsonObject> GoldenLines(const QString& program)
{
    const QByteArray dir = qEnvironmentVariableIsSet("GOLDEN_VECTORS") ? qgetenv("GOLDEN_VECTORS")
                                                                       : QByteArray(GOLDEN_DIR);
    QFile file(QString::fromLocal8Bit(dir) + "/" + program + ".jsonl");
    QList<QJsonObject> lines;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("cannot open %s", qPrintable(file.fileName()));
        return lines;
    }
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!line.isEmpty()) lines << QJsonDocument::fromJson(line).object();
    }
    return lines;
}

// One data row per golden line, in a column "line"; for a test's _data().
inline void AddGoldenRows(const QString& program)
{
    QTest::addColumn<QJsonObject>("line");
    const auto lines = GoldenLines(program);
    QVERIFY2(!lines.isEmpty(), "no golden lines");
    for (const QJsonObject& line : lines)
        QTest::newRow(qPrintable(QString("id %1").arg(line["id"].toInt()))) << line;
}

inline common::TClockReading ClockOf(const QJsonObject& c)
{
    auto u16 = [&](const char* key) { return static_cast<std::uint16_t>(c[key].toInt()); };
    return {static_cast<std::uint32_t>(c["tick"].toInteger()),
            u16("year"),
            u16("month"),
            u16("day"),
            u16("hour"),
            u16("min"),
            u16("sec"),
            u16("msec")};
}

inline QStringList Strings(const QJsonArray& a)
{
    QStringList out;
    for (const auto& v : a) out << v.toString();
    return out;
}

} // namespace testing
