// SPDX-License-Identifier: GPL-3.0-or-later
// The units exercise's window as the shared window tests see it.
#include <QLabel>
#include <QLineEdit>

#include "controls.h"
#include "monkeyerrors.h"
#include "tolbrikexercise.h"
#include "tolbrikform.h"
#include "windows.h"

namespace tolbrik {

namespace {

testing::TNames NamesRead(const testing::TFakePlatform&)
{
    return {{"Edit1", "Шумораи рамзҳо"},
            {"Edit3", "^Супориши нав\\. Масъалаи якум: матн аз [0-9]+ рамз\\. Ҷавоб бо бит$"},
            {"Edit4", "Шумораи килобайтҳо"},
            {"Edit6", "^Масъалаи дуюм: [0-9]+ килобайт\\. Ҷавоб, мегобайт$"},
            {"Edit7", "^Масъалаи дуюм: [0-9]+ килобайт\\. Ҷавоб, килобайт$"},
            {"Edit8", "Шумораи гигобайтҳо"},
            {"Edit2", "Шумораи мегобайтҳо"},
            {"Edit10", "^Масъалаи сеюм: [0-9]+ гигобайт ва [0-9.]+ мегобайт\\. Ҷавоб бо мегобайт$"},
            // The mnemonic marks are not read out.
            {"Button1", "Супориш"},
            {"Button2", "Санҷиш"},
            {"Button3", "Давомдиҳӣ"}};
}

// The third answer is read after its decimal mark was repaired, which the
// box does not show: compare with both marks alike.
bool ErrorAllowed(const QString& message, QStringList texts)
{
    for (QString& t : texts) t.replace(u',', u'.');
    return testing::QuotesABox(QString(message).replace(u',', u'.'), texts);
}

QString State(const testing::TView& v)
{
    using testing::Shown;
    const QWidget* f = v.Form;
    const QString mark = testing::Get<QLabel>(f, "Label34")->text();
    const bool problems = Shown(f, "Edit1") && Shown(f, "Label1") && Shown(f, "Edit3");
    const bool noMark = !Shown(f, "Label33") && !Shown(f, "Label34");
    const bool start =
        v.Task && !v.Check && !v.Resume && !Shown(f, "Edit1") && !Shown(f, "Edit3") && noMark;
    const bool answering = v.Task && v.Check && !v.Resume && problems && v.Editable && noMark;
    // A check that stops with an error leaves the window judged without a mark.
    const bool judged =
        !v.Task && !v.Check && v.Resume && problems && v.ReadOnly
        && (noMark
            || (Shown(f, "Label33") && Shown(f, "Label34")
                && QStringList{"2 (Бад)", "3 (Миёна)", "4 (Хуб)", "5 (Аъло)"}.contains(mark)));
    if (!start && !answering && !judged)
        return QString("neither start, answering nor judged: buttons %1%2%3, boxes %4%5, mark "
                       "%6%7 %8")
            .arg(v.Task)
            .arg(v.Check)
            .arg(v.Resume)
            .arg(v.Editable)
            .arg(v.ReadOnly)
            .arg(Shown(f, "Label33"))
            .arg(Shown(f, "Label34"))
            .arg(mark);
    if (testing::Get<QLineEdit>(f, "Edit3")->text().size() > 8)
        return "more than 8 characters in Edit3";
    return QString();
}

// Judged either way; the mark only when the check ran to the end.
QString AfterCheck(const testing::TView& v, bool failed)
{
    if (v.Resume && failed != testing::Shown(v.Form, "Label34")) return QString();
    return failed ? "a check that stopped shows a mark or is not judged"
                  : "a check that ran to the end shows no mark or is not judged";
}

} // namespace

testing::TWindowDescription WindowDescription()
{
    return {.Name = testing::Name(Exercise().Name),
            .Title = TForm1::Title,
            .Make = testing::Make<TForm1>,
            .Task = "Button1",
            .Check = "Button2",
            .Continue = "Button3",
            .Answers = testing::Names(Exercise().AnswerBoxes),
            .DigitsOnly = {"Edit3", "Edit6", "Edit7"},
            .Mark = testing::Names(Exercise().MarkLabels),
            .VariantTexts = testing::Names(Exercise().VariantTexts),
            .HidesCheck = true,
            .ColoursBoxes = true,
            .ColouredButton = "Button1",
            .TabOrder = {"Button1", "Edit3", "Edit6", "Edit7", "Edit10", "Button2"},
            // The heading's two lines.
            .Touching = {{"Label6", "Label7"}},
            .NamesRead = NamesRead,
            // The design's: each problem's answer and its unit.
            .NamesBeforeTask = {{"Edit3", "Ҷавоби масъалаи якум, бит"},
                                {"Edit6", "Ҷавоби масъалаи дуюм, Мб"},
                                {"Edit7", "Ҷавоби масъалаи дуюм, Кб"},
                                {"Edit10", "Ҷавоби масъалаи сеюм, мегобайт"}},
            .Review = {{"the heading whole",
                        "Кори мустақилона аз фанни технологияҳои иттилоотӣ оид ба воҳидҳои "
                        "ченаки иттилоот",
                        "^иттилоотӣ"}},
            .Monkey = {.ErrorAllowed = ErrorAllowed, .State = State, .AfterCheck = AfterCheck}};
}

} // namespace tolbrik
