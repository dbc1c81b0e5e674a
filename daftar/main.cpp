// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's journal:
//   daftar [FOLDER]...                    the checks of the folders (default: the results folders)
//   daftar --export-csv OUT.csv FOLDER... writes their CSV file (the damaged lines on
//                                         the error output) and ends
//   daftar --worksheets PROGRAM COUNT OUT.pdf writes worksheets and their key, and ends
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string_view>

#include "app.h"
#include "csvexport.h"
#include "daftarform.h"
#include "damagedlines.h"
#include "journalloader.h"
#include "journalmodel.h"
#include "journalnotes.h"
#include "placement.h"
#include "resultsfolders.h"
#include "worksheetcommand.h"

namespace {

std::vector<std::filesystem::path> Folders(const QStringList& args)
{
    std::vector<std::filesystem::path> folders;
    for (const QString& a : args) folders.emplace_back(a.toStdU16String());
    return folders;
}

// Every check of the folders, in the order of their time; the lines skipped
// are told on the error output, a line a file, and do not fail the export.
// Read as the window reads them: on threads of their own, a hung share given up.
int ExportCsv(const QString& out, const QStringList& folders)
{
    daftar::TJournalModel model;
    daftar::TJournalLoader loader;
    QEventLoop loop;
    const auto take = [&] {
        model.Take(loader.Take());
        if (!loader.Busy()) loop.quit();
    };
    QObject::connect(&loader, &daftar::TJournalLoader::NewsCame, &loop, take);
    QObject::connect(&loader, &daftar::TJournalLoader::Unreachable, &loop,
                     [&](const std::filesystem::path& folder) {
                         model.SetFolderNote(folder,
                                             common::journal::notes::UnreadableFolder(
                                                 common::journal::notes::SystemReason(
                                                     make_error_code(std::errc::timed_out))));
                         take();
                     });
    loader.Read(Folders(folders), model.Store());
    if (loader.Busy()) loop.exec();
    const daftar::TRecordStore& store = model.Store();
    std::vector<std::uint32_t> order(store.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return store.Stored(a).WhenText() < store.Stored(b).WhenText();
    });
    std::string text = daftar::CsvHeading();
    for (std::uint32_t row : order) daftar::AppendCsvLine(text, store.Row(row));
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(text.data(), static_cast<qint64>(text.size())) != qint64(text.size())) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(out), qPrintable(file.errorString()));
        return 1;
    }
    std::fputs(daftar::SkippedReport(daftar::DamagedFiles(model.Skipped())).c_str(), stderr);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    using daftar::TDaftarForm;
    // The export needs no screen: it runs where no desktop is.
    if (argc > 1 && std::string_view(argv[1]) == "--export-csv") {
        const QCoreApplication app(argc, argv);
        const QStringList args = QCoreApplication::arguments().mid(2);
        if (args.size() < 2) {
            std::fprintf(stderr, "usage: daftar --export-csv OUT.csv FOLDER...\n");
            return 2;
        }
        return ExportCsv(args[0], args.mid(1));
    }
    if (daftar::IsWorksheetsCommand(argc, argv)) return daftar::RunWorksheetsCommand(argc, argv);
    common::UseOwnFontConfig();
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments().mid(1);
    QGuiApplication::setDesktopFileName(QStringLiteral("tj.maktab.daftar"));
    common::InitApplication(TDaftarForm::Faces);
    common::TSystemPlatform platform;
    try {
        TDaftarForm form(args.isEmpty() ? daftar::DefaultResultsFolders() : Folders(args));
        const auto reach = common::ShowOnScreen(&form);
        QApplication::exec();
    } catch (...) {
        common::Guarded(platform, TDaftarForm::ProgramName, [] { throw; });
    }
    return 0;
}
