// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's journal:
//   daftar [FOLDER]...                    the checks of the folders (default: the results folders)
//   daftar --export-csv OUT.csv FOLDER... writes their CSV file (the damaged lines on
//                                         the error output) and ends
//   daftar --worksheets PROGRAM COUNT OUT.pdf writes worksheets and their key, and ends
#include <QApplication>
#include <QFile>
#include <cstdio>
#include <string_view>

#include "app.h"
#include "csvexport.h"
#include "daftarform.h"
#include "damagedlines.h"
#include "journalmodel.h"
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
int ExportCsv(const QString& out, const QStringList& folders)
{
    const auto journal = common::journal::ReadResultsFolders(Folders(folders));
    std::vector<daftar::TJournalRow> rows = daftar::JournalRows(journal.Records);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.When < b.When; });
    const std::string text = daftar::JournalCsv(rows);
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(text.data(), static_cast<qint64>(text.size())) != qint64(text.size())) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(out), qPrintable(file.errorString()));
        return 1;
    }
    std::fputs(daftar::SkippedReport(daftar::DamagedFiles(journal.Skipped)).c_str(), stderr);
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
