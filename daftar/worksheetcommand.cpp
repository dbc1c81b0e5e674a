// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheetcommand.h"

#include <QApplication>
#include <QDateTime>
#include <cstdio>
#include <cstring>
#include <exception>

#include "app.h"
#include "localesettings.h"
#include "worksheets.h"

namespace daftar {

namespace {

constexpr int kMostVariants = 200;

int Usage()
{
    std::fprintf(stderr, "usage: daftar --worksheets <program> <count 1-%d> <out.pdf>\n",
                 kMostVariants);
    return 2;
}

} // namespace

bool IsWorksheetsCommand(int argc, char** argv)
{
    return argc >= 2 && std::strcmp(argv[1], "--worksheets") == 0;
}

int RunWorksheetsCommand(int argc, char** argv)
{
    if (argc != 5) return Usage();
    const std::string program = argv[2];
    char* end = nullptr;
    const long count = std::strtol(argv[3], &end, 10);
    if (*end != '\0' || count < 1 || count > kMostVariants || !HasWorksheetCode(program))
        return Usage();
#ifndef Q_OS_WIN
    // No window opens: the windows are drawn into the file. Windows always
    // has a desktop, and its packages carry the windows platform alone.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    common::UseOwnFontConfig();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    common::InitApplication({});
    const char separator = common::TLocaleSettings::System().DecimalSeparator == ',' ? ',' : '.';
    try {
        const auto variants = WorksheetVariants(
            program, int(count), SeedAt(QDateTime::currentMSecsSinceEpoch()), separator);
        const QString path = QString::fromLocal8Bit(argv[4]);
        WriteWorksheets(variants, path);
        for (const TWorksheetVariant& v : variants) std::printf("%s\n", CodeText(v.Code).c_str());
        std::printf("%s\n", qPrintable(path));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    return 0;
}

} // namespace daftar
