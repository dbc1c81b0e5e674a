// SPDX-License-Identifier: GPL-3.0-or-later
// Photographs the journal over a made school day, one record of it edited:
//   shoot_daftar FOLDER [--dark] [--record] [--classbook]
// writes FOLDER/daftar.png (daftar-dark.png under a dark desktop scheme,
// which the window keeps its own colours against); --record the edited
// record, daftar-record.png; --classbook the class book, classbook.png and
// classbook-import.png, and the guide, guide.png and guide-picture.png
// (each with -dark before .png under the dark scheme).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <fstream>

#include "app.h"
#include "classbook.h"
#include "classimportdialog.h"
#include "daftarform.h"
#include "darkscheme.h"
#include "exercise.h"
#include "guide.h"
#include "journalfixture.h"
#include "paperentrydialog.h"
#include "recordview.h"
#include "replacefile.h"
#include "shoot.h"

namespace {

// The class book over two classes of the folder, the choice of a
// spreadsheet's columns, and the guide where its part on them begins.
bool ShootClassBook(daftar::TDaftarForm& form, const std::filesystem::path& folder,
                    const QString& out, const QString& end)
{
    using common::unfinished::ReplaceDurably;
    namespace journal = common::journal;
    ReplaceDurably(journal::ClassListFile(folder, "7 «А»"),
                   journal::ClassListText({"7 «А»",
                                           {"Алиев Анвар", "Ҳасанова Гулнора", "Каримова Фарзона",
                                            "Наимов Ҷамшед", "Раҳимов Ӯктам", "Шарипова Мадина"}}));
    ReplaceDurably(journal::ClassListFile(folder, "10 «Б»"),
                   journal::ClassListText({"10 «Б»", {"Сафаров Комрон"}}));
    ReplaceDurably(journal::RoomClassFile(folder), journal::RoomClassText("7 «А»"));

    daftar::TClassBook book({folder}, &form);
    book.show();
    QTest::qWait(200);
    book.ChooseClass(QStringLiteral("7 «А»"));
    bool saved = shoot::Save(&book, out + "/classbook" + end);

    const std::string csv = "№;Насаб;Ном;Санаи таваллуд\r\n1;Алиев;Анвар;12.03.2014\r\n"
                            "2;Ҳасанова;Гулнора;01.09.2013\r\n3;Каримова;Фарзона;27.11.2013\r\n";
    daftar::TCellImport import(daftar::ReadCellTable(csv), true, &book);
    import.SetColumns({1, 2});
    import.show();
    saved = shoot::Save(&import, out + "/classbook-import" + end) && saved;
    import.hide();
    book.hide();
    // The guide at its part on classes, then at its picture.
    QWidget* guide = daftar::ShowGuide(&form);
    auto* text = guide->findChild<daftar::TGuideText*>();
    text->scrollToAnchor(QStringLiteral("рӯйхати-синфҳо-ва-синфи-ҳуҷра"));
    saved = shoot::Save(guide, out + "/guide" + end) && saved;
    text->scrollToAnchor(QStringLiteral("дафтари-муаллим"));
    saved = shoot::Save(guide, out + "/guide-picture" + end) && saved;
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    common::UseOwnFontConfig();
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: shoot_daftar FOLDER [--dark] [--record] [--classbook]\n");
        return 2;
    }
    const bool dark = args.contains(QStringLiteral("--dark"));
    // The desktop's scheme comes first; the journal's own colours over it.
    if (dark) testing::UseDarkScheme();
    common::InitApplication(daftar::TDaftarForm::Faces);

    // A folder of a fixed name, as the status line shows it.
    QDir results(QDir::tempPath() + QStringLiteral("/daftar-results"));
    results.removeRecursively();
    const std::filesystem::path folder = results.path().toStdString();
    daftar::fixture::WriteSchoolDay(folder, "2026-12-14", 48, 12, 14);
    // A mark written over by hand, which the journal flags: the last
    // exercise's half-right check given the mark of a right one.
    const std::string program(common::Exercises().back()->Name);
    using daftar::fixture::TAnswered;
    auto edited = daftar::fixture::MadeRecord(program, shoot::kMoment, TAnswered::Half);
    edited.Id = "0123456789abcdef0123456789abcdef";
    edited.Machine = "PC-07";
    edited.Login = "pupil07";
    edited.Pupil = "Суҳроб Каримов";
    edited.Mark = daftar::fixture::MadeRecord(program, shoot::kMoment, TAnswered::Right).Mark;
    std::ofstream(folder / "PC-07" / "2026-12-14.jsonl", std::ios::app)
        << common::journal::RecordLine(edited) << '\n';
    // And a line a power cut tore.
    std::ofstream(folder / "PC-02" / "2026-12-14.jsonl", std::ios::app)
        << R"({"format":1,"id":"77)";

    daftar::TDaftarForm form({folder});
    while (!form.Read() || !form.Model().FlagsDone())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    form.resize(1000, 620);
    form.show();
    form.findChild<QTableView*>(QStringLiteral("Checks"))->selectRow(2);
    bool saved = shoot::Save(&form, args[1] + (dark ? "/daftar-dark.png" : "/daftar.png"));
    if (args.contains(QStringLiteral("--classbook")))
        saved = ShootClassBook(form, folder, args[1],
                               dark ? QStringLiteral("-dark.png") : QStringLiteral(".png"))
                && saved;
    // The edited record opened, its differences marked.
    if (args.contains(QStringLiteral("--record"))) {
        int edited = 0;
        while (edited + 1 < form.Model().rowCount() && form.Model().Row(edited).Flag.empty())
            ++edited;
        daftar::TRecordView view(form.Model().Record(edited), &form);
        view.show();
        saved = saved && shoot::Save(&view, args[1] + "/daftar-record.png");
    }
    // A sheet's answers typed in from a class list, all right but the last, judged.
    if (args.contains(QStringLiteral("--paper"))) {
        std::filesystem::create_directories(common::journal::ClassesFolder(folder));
        std::ofstream(common::journal::ClassListFile(folder, "5 «А»"))
            << "Нигина Азимова\nСуҳроб Каримов\nФарзона Раҳимова\n";
        daftar::TPaperSetup setup;
        setup.Folders = {folder};
        setup.Local = folder;
        setup.Machine = QStringLiteral("MUALLIM");
        setup.Login = QStringLiteral("muallim");
        daftar::TPaperEntryDialog dialog(setup, &form);
        dialog.show();
        QTest::qWait(300); // the class lists are read off the window's thread
        dialog.findChild<QComboBox*>(QStringLiteral("Pupil"))->setCurrentIndex(1);
        const daftar::TWorksheetCode code{std::string(common::Exercises().front()->Name), 20261214,
                                          ','};
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("Code")),
                         QString::fromStdString(daftar::CodeText(code)));
        const auto expected = daftar::Replay(daftar::MomentOf(code)).Expected;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            auto* box = dialog.findChild<QLineEdit*>(QString::fromStdString(expected[i].first));
            const QString text = QString::fromStdString(expected[i].second);
            QTest::keyClicks(box, i + 1 < expected.size() ? text : text + '1');
        }
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Check")), Qt::LeftButton);
        dialog.adjustSize();
        dialog.move(0, 0); // all of it on the screen, which grabs only what it shows
        QTest::qWait(500); // the window system's resize
        saved = saved && shoot::Save(&dialog, args[1] + "/daftar-paper.png");
    }
    results.removeRecursively();
    return saved ? 0 : 1;
}
