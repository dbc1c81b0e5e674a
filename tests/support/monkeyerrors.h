// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace testing {

// The text a message quotes before its tail ("'<text>' is not ..."), or
// nothing when it has no such shape.
inline QString QuotedIn(const QString& message, const QString& tail)
{
    if (!message.startsWith(u'\'') || !message.endsWith(tail)) return QString();
    return message.mid(1, message.size() - 1 - tail.size());
}

inline const QString kNotAFloat = QStringLiteral("' is not a valid floating point value");
inline const QString kNotAnInteger = QStringLiteral("' is not a valid integer value");

// A message that quotes a text of a box as no floating point value, or the
// range error of a text without a decimal mark to repair.
inline bool QuotesABox(const QString& message, const QStringList& texts)
{
    return message == "Range check error" || texts.contains(QuotedIn(message, kNotAFloat));
}

} // namespace testing
