// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "fakeplatform.h"
#include "layoutcheck.h"
#include "platform.h"

namespace testing {

// Control, and the name a screen reader must read for it; a name that
// carries numbers of the variant is given as a pattern, starting with ^.
using TNames = QList<std::pair<QString, QString>>;

// What a screen reader's review of the window reads, a task on show: of one
// label shown, its name (a pattern where it starts with ^), and of none,
// anything the pattern NotRead matches.
struct TReviewRead {
    QString What; // the rule, as the test's row names it
    QString Read;
    QString NotRead;
};

// What the monkey sees of the window after an event.
struct TView {
    const QWidget* Form;
    const TFakePlatform& Platform;
    bool Task, Check, Resume; // the buttons shown
    bool Editable, ReadOnly;  // all answer boxes so
};

// What a window allows a monkey to find, beside the rest of its description.
struct TWindowModel {
    // Whether an error message is one the check may raise about the texts.
    std::function<bool(const QString& message, QStringList texts)> ErrorAllowed{};
    // A notice other than an error it may show, once no variant was composed.
    QString FirstPressNotice{};
    // What is wrong with the window's state, or nothing.
    std::function<QString(const TView&)> State{};
    // After a press of the shown check button: what is wrong, or nothing.
    std::function<QString(const TView&, bool failed)> AfterCheck{};
};

// One program's window as every test that takes all of them sees it. Each
// program describes its own, in <program>/tests/<program>window.cpp.
struct TWindowDescription {
    QString Name{};  // the program's folder
    QString Title{}; // the title of its message boxes: the program's Tajik name
    std::function<std::unique_ptr<QWidget>(common::TPlatform&)> Make{};
    QString Task{}, Check{}, Continue{}; // the buttons; no continue button in some
    QStringList Answers{};               // the answer boxes in reading order
    QStringList DigitsOnly{};            // boxes that take digits from the keyboard
    QStringList Mark{};                  // the labels that show the mark, the last in its colour
    // The labels (or read-only boxes) a variant sets, in the order it sets
    // them: what a check's record keeps as shown.
    QStringList VariantTexts{};
    bool OpensWithVariant = false; // the first variant on show from the start
    bool HidesCheck = false;       // the check button hides after a check
    // Verdicts shown as box colours with a drawn sign; else as letters
    // under the boxes, and every box judged, an empty one too.
    bool ColoursBoxes = false;
    QString ColouredButton{}; // a button with a coloured caption
    // The order Tab takes through what the window shows once a task is on
    // show: the answers as they are read, then the check button, then the
    // rest (some windows keep their designed order, the task button first).
    QStringList TabOrder{};
    TTouching Touching{}; // the controls its design sets touching
    // How the first answer box's name begins right after a new variant.
    QString NewTaskWords = QStringLiteral("Супориши нав. ");
    // How the name of the control the pupil was in begins once the work left
    // unfinished is taken up.
    QString RestoredWords = QStringLiteral("Кори нотамом барқарор шуд. ");
    // The names a screen reader must read, on the fixture's clock (the
    // platform's), which the names may follow.
    std::function<TNames(const TFakePlatform&)> NamesRead{};
    // What the answer boxes are named before the first task, in a window that
    // opens without one.
    TNames NamesBeforeTask{};
    // How its labels read as words: signs said, a text shown in pieces whole.
    QList<TReviewRead> Review{};
    TWindowModel Monkey{};

    // The control a check leaves the focus and the mark on, and the button
    // that takes the verdicts away again.
    QString MarkOn() const { return Continue.isEmpty() ? Check : Continue; }
    QString Clears() const { return Continue.isEmpty() ? Task : Continue; }
    // Answers that stop a number check at the last box that takes more than
    // digits: a number in every box, in that one a text; none where every box
    // takes digits alone.
    QStringList StoppingAnswers() const
    {
        QStringList answers(Answers.size(), QStringLiteral("1"));
        for (qsizetype i = Answers.size() - 1; i >= 0; --i)
            if (!DigitsOnly.contains(Answers[i])) {
                answers[i] = QStringLiteral("abc");
                return answers;
            }
        return {};
    }
};

// Names as a description lists them.
inline QString Name(std::string_view name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}
inline QStringList Names(const std::vector<std::string_view>& names)
{
    QStringList out;
    for (std::string_view name : names) out << Name(name);
    return out;
}

template <typename TForm> std::unique_ptr<QWidget> Make(common::TPlatform& platform)
{
    return std::make_unique<TForm>(platform);
}

// Every program's window, in the order of the file "programs" (the list is
// written by tests/CMakeLists.txt).
const QList<TWindowDescription>& Windows();

// The window of that program; a test that names another stops at once.
inline const TWindowDescription& Window(const QString& name)
{
    for (const TWindowDescription& w : Windows())
        if (w.Name == name) return w;
    qFatal("no program %s", qPrintable(name));
}

} // namespace testing
