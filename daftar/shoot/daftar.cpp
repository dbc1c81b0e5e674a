// SPDX-License-Identifier: GPL-3.0-or-later
// Photographs the journal over a made school day, one record of it edited:
//   shoot_daftar FOLDER [--dark]
// writes FOLDER/daftar.png (daftar-dark.png under a dark desktop scheme,
// which the window keeps its own colours against).
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QTableView>
#include <fstream>

#include "app.h"
#include "daftarform.h"
#include "darkscheme.h"
#include "exercise.h"
#include "journalfixture.h"
#include "recordview.h"
#include "shoot.h"

int main(int argc, char** argv)
{
    common::UseOwnFontConfig();
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: shoot_daftar FOLDER [--dark]\n");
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
    // The edited record opened, its differences marked.
    if (args.contains(QStringLiteral("--record"))) {
        int edited = 0;
        while (edited + 1 < form.Model().rowCount() && form.Model().Row(edited).Flag.empty())
            ++edited;
        daftar::TRecordView view(form.Model().Record(edited), &form);
        view.show();
        saved = saved && shoot::Save(&view, args[1] + "/daftar-record.png");
    }
    results.removeRecursively();
    return saved ? 0 : 1;
}
