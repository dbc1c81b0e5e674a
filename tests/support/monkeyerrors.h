// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace testing {

// The text an error box's words quote as no number of a kind, where they
// name the box that holds it ("Хондани <box> имкон надорад: «<text>» адад
// нест"), or nothing when they have no such shape.
inline QString QuotedIn(const QString& message, const QString& tail)
{
    const QString head = QStringLiteral(" имкон надорад: «");
    const qsizetype at = message.indexOf(head);
    if (!message.startsWith(QStringLiteral("Хондани ")) || at < 0 || !message.endsWith(tail))
        return QString();
    const qsizetype from = at + head.size();
    return message.mid(from, message.size() - from - tail.size());
}

inline const QString kNotAFloat = QStringLiteral("» адад нест");
inline const QString kNotAnInteger = QStringLiteral("» адади бутун нест");

// Words that name a box and quote its text as no number.
inline bool QuotesABox(const QString& message, const QStringList& texts)
{
    return texts.contains(QuotedIn(message, kNotAFloat));
}

} // namespace testing
