// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>

#include "exerciseform.h"
#include "windows.h"

namespace testing {

// What a pupil's work on a window consists of, as one line of JSON: the
// variant's moment ("moment": its tick, time and draws; empty before the first), every answer box's
// text ("answers") and the buttons shown ("buttons").
inline QString UnfinishedState(const common::TExerciseForm& form, const TWindowDescription& window)
{
    QString moment;
    if (const auto& m = form.Moment()) {
        moment = QStringLiteral("%1 %2").arg(m->Clock.Tick).arg(m->Now.toString(Qt::ISODateWithMs));
        for (int draw : m->Draws) moment += QStringLiteral(" %1").arg(draw);
    }
    QJsonArray answers, buttons;
    for (const QString& box : window.Answers)
        answers.append(form.findChild<QLineEdit*>(box)->text());
    for (const QString& name : {window.Task, window.Check, window.Continue})
        if (!name.isEmpty() && !form.findChild<QAbstractButton*>(name)->isHidden())
            buttons.append(name);
    const QJsonObject state{{"moment", moment}, {"answers", answers}, {"buttons", buttons}};
    return QString::fromUtf8(QJsonDocument(state).toJson(QJsonDocument::Compact));
}

} // namespace testing
