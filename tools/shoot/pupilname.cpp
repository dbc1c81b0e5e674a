// SPDX-License-Identifier: GPL-3.0-or-later
// Photographs the pupil's question as pupils meet it, worked by keyboard:
//   shoot_pupilname FOLDER [--dark]
// writes FOLDER/pupilname-<case>.png (pupilname-<case>-dark.png under a dark
// desktop scheme): the name typed with work waiting, the room's class, the
// class picked first, a name not on the list.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "darkscheme.h"
#include "pupilnamedialog.h"
#include "shoot.h"

namespace {

using common::journal::TClassList;

const std::vector<TClassList> kClasses{
    {.Name = "5 «А»",
     .Pupils = {"Алиев Анвар", "Раҳимова Фарида", "Ҳакимов Ҷамшед", "Қодирова Ӯғилой", "Саидов Шер",
                "Юсупова Мадина", "Назаров Фирӯз"}},
    {.Name = "7 «Б»", .Pupils = {"Алиева Зарина", "Каримов Суҳроб"}}};

// Each key to the control with the dialog's focus (a virtual screen with no
// window manager may leave the window inactive); a text typed as the Tajik
// layout sends it.
void Keys(QWidget* dialog, const QList<QVariant>& keys)
{
    for (const QVariant& key : keys) {
        QWidget* at = dialog->focusWidget();
        if (!at) return;
        if (key.typeId() == QMetaType::QString)
            for (const QChar c : key.toString())
                QTest::sendKeyEvent(QTest::Click, at, Qt::Key(c.toUpper().unicode()), QString(c),
                                    Qt::NoModifier);
        else
            QTest::keyClick(at, Qt::Key(key.toInt()));
        QTest::qWait(20);
    }
}

} // namespace

int main(int argc, char** argv)
{
    common::UseOwnFontConfig();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: shoot_pupilname FOLDER [--dark]\n");
        return 2;
    }
    const bool dark = QApplication::arguments().contains(QStringLiteral("--dark"));
    // The desktop's scheme comes first; the program's own colours over it.
    if (dark) testing::UseDarkScheme();
    common::InitApplication({});
    const QString folder = QString::fromLocal8Bit(argv[1]);
    struct TCase {
        const char* Name;
        common::TPupilChoices Choices;
        QList<QVariant> Keys;
    };
    const QList<TCase> cases{
        {"typed",
         {.Classes = {},
          .RoomClass = "",
          .Waiting = {{"Алиев Анвар", ""}, {"Раҳимова Фарида", ""}}},
         {QStringLiteral("Ра")}},
        {"room",
         {.Classes = kClasses, .RoomClass = "5 «А»", .Waiting = {{"Саидов Шер", "5 «А»"}}},
         {QStringLiteral("ов"), int(Qt::Key_Down)}},
        {"pick",
         {.Classes = kClasses, .RoomClass = "", .Waiting = {}},
         {int(Qt::Key_Down), int(Qt::Key_Tab)}},
        {"notlisted",
         {.Classes = kClasses, .RoomClass = "5 «А»", .Waiting = {}},
         {int(Qt::Key_Tab), int(Qt::Key_Space), QStringLiteral("Шарипова Нигина")}},
    };
    bool saved = true;
    for (const TCase& c : cases) {
        common::TPupilNameDialog dialog(c.Choices);
        dialog.show();
        if (!QTest::qWaitForWindowActive(&dialog)) dialog.activateWindow();
        Keys(&dialog, c.Keys);
        saved =
            shoot::Save(
                &dialog,
                QStringLiteral("%1/pupilname-%2%3.png").arg(folder, c.Name, dark ? "-dark" : ""))
            && saved;
    }
    return saved ? 0 : 1;
}
