// SPDX-License-Identifier: GPL-3.0-or-later
// The derivative exercise's window as the shared window tests see it.
#include <QLabel>

#include "controls.h"
#include "monkeyerrors.h"
#include "sendrowcheck.h"
#include "sendrowexercise.h"
#include "sendrowform.h"
#include "sendrowgenerator.h"
#include "sendrowtajik.h"
#include "spokenmath.h"
#include "windows.h"

namespace sendrow {

namespace {

// The design's names, by each box's place in the derivative.
const testing::TNames kBoxNames{{"Edit1", "Зариби 1"},        {"Edit8", "Нишондиҳандаи 1"},
                                {"Edit5", "Аломати 1"},       {"Edit2", "Зариби 2"},
                                {"Edit9", "Нишондиҳандаи 2"}, {"Edit6", "Аломати 2"},
                                {"Edit3", "Зариби 3"},        {"Edit10", "Нишондиҳандаи 3"},
                                {"Edit7", "Аломати 3"},       {"Edit4", "Аъзои озод"}};

// The boxes by their place in the derivative, the first saying the example;
// the polynomial, built from separate labels, read as one line from the
// label at its head.
testing::TNames NamesRead(const testing::TFakePlatform& platform)
{
    const common::TClockReading& m = platform.Clock;
    const TPolynomialExample example = ExampleAt({m.Year, m.Month, m.Day, m.Hour, m.Min, m.Sec});
    testing::TNames names = kBoxNames;
    names[0].second = "^Мисоли нав: f аз x баробар [0-9]+ x дар дараҷаи [0-9]+ .+ x\\. Зариби 1$";
    return names << std::pair<QString, QString>("Button1", "Мисол")
                 << std::pair<QString, QString>("Button2", "Натича")
                 << std::pair("Label16",
                              common::SpokenMath(QString::fromStdString(PolynomialText(example))));
}

QString State(const testing::TView& v)
{
    const auto text = [&v](const char* label) {
        return testing::Get<QLabel>(v.Form, label)->text();
    };
    if (!v.Task || !v.Check || v.Resume) return "a button is hidden";
    if (!v.Editable) return "an answer box is read-only";
    QStringList marks{""};
    for (const auto& legacy :
         {"Бањоятон 2 (ду)", "Бањоятон 3 (се)", "Бањоятон 4 (Чор)", "Бањоятон 5 (Панљ)"})
        marks << QString::fromStdString(TajikLetters(legacy));
    if (!marks.contains(text("Label33"))) return "unknown mark " + text("Label33");
    for (const char* verdict : {"Label22", "Label23", "Label24", "Label25", "Label26", "Label27",
                                "Label28", "Label29", "Label30", "Label31"})
        if (!QStringList{"", "Д", "Н"}.contains(text(verdict)))
            return QString("verdict label %1 holds %2").arg(verdict, text(verdict));
    return QString();
}

} // namespace

testing::TWindowDescription WindowDescription()
{
    return {.Name = testing::Name(Exercise().Name),
            .Title = TForm1::Title,
            .Make = testing::Make<TForm1>,
            .Task = "Button1",
            .Check = "Button2",
            .Answers = testing::Names(Exercise().AnswerBoxes),
            .Mark = testing::Names(Exercise().MarkLabels),
            .VariantTexts = testing::Names(Exercise().VariantTexts),
            .ColouredButton = "Button1",
            .TabOrder = {"Button1", "Edit1", "Edit8", "Edit5", "Edit2", "Edit9", "Edit6", "Edit3",
                         "Edit10", "Edit7", "Edit4", "Button2"},
            // Each letter with its exponent raised beside it, and the boxes of
            // the derivative: a coefficient, its letter, its exponent, the sign.
            .Touching = {{"Label12", "Label6"},
                         {"Label13", "Label4"},
                         {"Label14", "Label17"},
                         {"Label18", "Edit1"},
                         {"Label19", "Edit2"},
                         {"Label20", "Edit3"},
                         {"Edit8", "Edit5"},
                         {"Edit9", "Edit6"},
                         {"Edit10", "Edit7"},
                         {"Label18", "Edit8"},
                         {"Label19", "Edit9"},
                         {"Label20", "Edit10"}},
            .NewTaskWords = "Мисоли нав: ",
            .RestoredWords = "Кори нотамом барқарор шуд. Мисол: ",
            .NamesRead = NamesRead,
            .NamesBeforeTask = kBoxNames,
            .Review = {{"the polynomial in one line",
                        "^\\w аз \\w баробар \\d+ \\w дар дараҷаи \\d+ ", "^([+-]|\\d+)$"}},
            .Monkey = {.ErrorAllowed = testing::QuotesABox,
                       .FirstPressNotice = QString::fromStdString(kFirstPressNotice),
                       .State = State,
                       .AfterCheck = [](const testing::TView&, bool) { return QString(); }}};
}

} // namespace sendrow
