// SPDX-License-Identifier: GPL-3.0-or-later
// Photographs the journal's class book over a made folder of two classes,
// and the choice of a spreadsheet's columns:
//   shoot_classbook FOLDER [--dark]
// writes FOLDER/classbook.png and FOLDER/classbook-import.png (with -dark
// before .png under a dark desktop scheme).
#include <QApplication>
#include <QDir>

#include "app.h"
#include "classbook.h"
#include "classimportdialog.h"
#include "daftarform.h"
#include "darkscheme.h"
#include "replacefile.h"
#include "shoot.h"

int main(int argc, char** argv)
{
    common::UseOwnFontConfig();
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: shoot_classbook FOLDER [--dark]\n");
        return 2;
    }
    const bool dark = args.contains(QStringLiteral("--dark"));
    if (dark) testing::UseDarkScheme();
    common::InitApplication(daftar::TDaftarForm::Faces);

    QDir results(QDir::tempPath() + QStringLiteral("/daftar-results"));
    results.removeRecursively();
    const std::filesystem::path folder = results.path().toStdString();
    using common::unfinished::ReplaceDurably;
    namespace journal = common::journal;
    ReplaceDurably(journal::ClassListFile(folder, "7 «А»"),
                   journal::ClassListText({"7 «А»",
                                           {"Алиев Анвар", "Ҳасанова Гулнора", "Каримова Фарзона",
                                            "Наимов Ҷамшед", "Раҳимов Ӯктам", "Шарипова Мадина"}}));
    ReplaceDurably(journal::ClassListFile(folder, "10 «Б»"),
                   journal::ClassListText({"10 «Б»", {"Сафаров Комрон"}}));
    ReplaceDurably(journal::RoomClassFile(folder), journal::RoomClassText("7 «А»"));

    // The journal's own look, as the dialog has it from the journal.
    daftar::TDaftarForm form({folder});
    daftar::TClassBook book({folder}, &form);
    book.show();
    QTest::qWait(200);
    book.ChooseClass(QStringLiteral("7 «А»"));
    const QString end = dark ? QStringLiteral("-dark.png") : QStringLiteral(".png");
    bool saved = shoot::Save(&book, args[1] + "/classbook" + end);

    const std::string csv = "№;Насаб;Ном;Санаи таваллуд\r\n1;Алиев;Анвар;12.03.2014\r\n"
                            "2;Ҳасанова;Гулнора;01.09.2013\r\n3;Каримова;Фарзона;27.11.2013\r\n";
    daftar::TCellImport import(daftar::ReadCellTable(csv), true, &book);
    import.SetColumns({1, 2});
    import.show();
    saved = shoot::Save(&import, args[1] + "/classbook-import" + end) && saved;
    results.removeRecursively();
    return saved ? 0 : 1;
}
