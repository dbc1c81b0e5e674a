// SPDX-License-Identifier: GPL-3.0-or-later
// Photographs the class register over a made week of one class:
//   shoot_register FOLDER [--dark] [--pdf]
// writes FOLDER/register.png (register-dark.png under a dark desktop scheme),
// and with --pdf its print, FOLDER/register.pdf, to look at.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <fstream>

#include "app.h"
#include "classlists.h"
#include "daftarform.h"
#include "darkscheme.h"
#include "exercise.h"
#include "journalfixture.h"
#include "registerform.h"
#include "shoot.h"

// Makes a school week of check records for one class of ten, lets the journal read them from a
// temporary folder, and saves a picture of the register it opens. The order matters: the class
// list and records are on disk before the journal is made, its flags are done before the register
// is opened, and the register has its lists before a class is chosen. Exits with 0 when the
// picture is saved, 1 when a save fails and 2 without a folder argument.
int main(int argc, char** argv)
{
    common::UseOwnFontConfig();
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: shoot_register FOLDER [--dark]\n");
        return 2;
    }
    const bool dark = args.contains(QStringLiteral("--dark"));
    if (dark) testing::UseDarkScheme();
    common::InitApplication(daftar::TDaftarForm::Faces);

    QDir results(QDir::tempPath() + QStringLiteral("/register-results"));
    // The folder's name is fixed and records are appended below, so an earlier run's would
    // otherwise be counted again.
    results.removeRecursively();
    const std::filesystem::path folder = results.path().toStdString();
    const common::journal::TClassList list{"5 «А»",
                                           {"Алиев Анвар", "Бобоева Гулнора", "Ғафуров Дилшод",
                                            "Давлатова Зарина", "Иброҳимов Илҳом", "Каримова Лола",
                                            "Қодиров Комрон", "Латифова Мадина", "Мирзоев Носир",
                                            "Назарова Рухшона"}};
    std::filesystem::create_directories(common::journal::ClassesFolder(folder));
    std::ofstream(common::journal::ClassListFile(folder, list.Name), std::ios::binary)
        << common::journal::ClassListText(list);
    using daftar::fixture::TAnswered;
    const auto exercises = common::Exercises();
    for (int day = 0; day < 5; ++day)
        for (std::size_t p = 0; p < list.Pupils.size(); ++p) {
            // On day 0 this leaves out pupil 3, on day 1 pupils 2 and 9.
            if ((p + std::size_t(day)) % 7 == 3) continue; // away that day
            const std::string program(exercises[std::size_t(day) % exercises.size()]->Name);
            common::TClockReading clock = shoot::kMoment;
            clock.Day = std::uint16_t(14 + day);
            // Pupils add at most 9 * 977 = 8793, less than a day's 100000, so no two records share
            // a tick.
            clock.Tick += std::uint32_t(100000 * day + 977 * p);
            clock.Min = std::uint16_t(5 + p);
            // The remainder by 5 gives Right for 0 and 3, Half for 1 and 4, Wrong for 2. Pupil 4
            // on day 0: 12 % 5 = 2, Wrong.
            const TAnswered answered = std::array{TAnswered::Right, TAnswered::Half,
                                                  TAnswered::Wrong}[(p * 3 + day) % 5 % 3];
            // Starts at 1, as minstd_rand treats seeds 0 and 1 alike.
            auto r = daftar::fixture::MadeRecord(program, clock, answered, std::uint32_t(p + 1));
            r.Id = common::journal::NewRecordId();
            r.Class = list.Name;
            r.Pupil = list.Pupils[p];
            r.Machine = "PC-" + std::to_string(10 + p);
            if (day == 2 && p == 0) r.Source = common::journal::kFromPaper;
            // Changed after MadeRecord, so the score no longer agrees with the record's verdicts
            // and mark. Neither this pupil nor the one above is away on the day named.
            if (day == 3 && p == 4) r.Score = r.Score ? 0 : 1; // written over by hand
            std::filesystem::create_directories(folder / r.Machine);
            std::ofstream(folder / r.Machine / ("2026-12-" + std::to_string(14 + day) + ".jsonl"),
                          std::ios::app)
                << common::journal::RecordLine(r) << '\n';
        }

    daftar::TDaftarForm journal({folder});
    while (!journal.Model().FlagsDone()) QApplication::processEvents();
    journal.findChild<QPushButton*>(QStringLiteral("ClassRegister"))->click();
    auto* form = journal.findChild<daftar::TRegisterForm*>();
    while (!form->ListsRead()) QApplication::processEvents();
    // The 16th is the Wednesday of the made week, Monday the 14th to Friday the 18th.
    form->Choose(QString::fromStdString(list.Name), daftar::TPeriodKind::Week, QDate(2026, 12, 16),
                 daftar::TAcross::Days);
    form->resize(900, 560);
    // A failed print ends the run before the picture is taken.
    if (args.contains(QStringLiteral("--pdf")) && !form->ExportPdf(args[1] + "/register.pdf"))
        return 1;
    return shoot::Save(form, args[1] + (dark ? "/register-dark.png" : "/register.png")) ? 0 : 1;
}
