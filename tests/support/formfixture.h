// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <memory>
#include <optional>

#include "checkrecorder.h"
#include "clock.h"
#include "controls.h"
#include "fakeplatform.h"
#include "widgetcolors.h"

namespace testing {

// One window of class TForm on a fake machine, for a form test to derive
// from: Open makes it afresh, the rest finds and works its controls.
template <typename TForm> class TFormFixture {
protected:
    std::unique_ptr<TFakePlatform> platform;
    std::unique_ptr<TForm> form;

    // On the fake machine's own clock unless given one.
    void Open(char separator = '.', std::optional<common::TClockReading> clock = {})
    {
        form.reset();
        platform = std::make_unique<TFakePlatform>(separator);
        if (clock) platform->Clock = *clock;
        form = std::make_unique<TForm>(*platform);
    }
    void Close()
    {
        form.reset();
        platform.reset();
    }

    QLineEdit* Box(const QString& name) const { return Get<QLineEdit>(form.get(), name); }
    QLabel* Label(const QString& name) const { return Get<QLabel>(form.get(), name); }
    QAbstractButton* Button(const QString& name) const
    {
        return Get<QAbstractButton>(form.get(), name);
    }
    QString Text(const QString& label) const { return Label(label)->text(); }
    bool Shown(const QString& name) const { return testing::Shown(form.get(), name); }
    void Press(const QString& button) const { Button(button)->click(); }

    // Each box as "text colour", and " ro" after a read-only one where asked.
    QStringList BoxStates(const QStringList& boxes, bool readOnly = false) const
    {
        QStringList out;
        for (const QString& name : boxes)
            out << QString("%1 %2%3").arg(Box(name)->text(),
                                          ColourName(common::BackColor(Box(name))),
                                          readOnly && Box(name)->isReadOnly() ? " ro" : "");
        return out;
    }
    // The mark as its labels show it, their texts and the last one's colour,
    // or "hidden".
    QString MarkShown(const QStringList& labels) const
    {
        QString texts;
        for (const QString& name : labels) {
            if (!Shown(name)) return "hidden";
            texts += Text(name);
        }
        const QColor c = Label(labels.last())->palette().color(QPalette::WindowText);
        return texts + " "
               + ColourName({static_cast<std::uint8_t>(c.red()),
                             static_cast<std::uint8_t>(c.green()),
                             static_cast<std::uint8_t>(c.blue())});
    }

    // Types each answer into its box from the keyboard, the box emptied first.
    void Type(const QStringList& boxes, const QStringList& answers) const
    {
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            Box(boxes[i])->clear();
            QTest::keyClicks(Box(boxes[i]), answers.value(i));
        }
    }
};

// The controls the Tab key visits, count of them, from the named control
// on; the window is shown and active, as a pupil has it.
inline QStringList TabOrder(QWidget* form, const QString& from, int count)
{
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form)) return {"the window never became active"};
    Get<QWidget>(form, from)->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    return order;
}

} // namespace testing
