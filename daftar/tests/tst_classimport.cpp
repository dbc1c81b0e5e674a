// SPDX-License-Identifier: GPL-3.0-or-later
// Pupils' names from what a spreadsheet gives: a CSV file in whatever
// separator and code page it was saved, or its cells from the clipboard.
#include <QtTest>
#include <optional>

#include "classimport.h"

using namespace daftar;

// Checks how pupils' names are drawn from spreadsheet data, with no window or file involved. Bytes
// go through ReadCellTable, which splits them into cells, and the table then goes to NamesFrom
// with the chosen columns and whether the first row is a header. The CSV rows leave the separator
// to be found from the bytes, while the clipboard rows fix it as a tab. The conversion from
// Windows-1251 is also tested alone through TextAsUtf8.
class TestClassImport : public QObject {
    Q_OBJECT

private slots:
    void csv_data();
    void csv();
    void paste_data();
    void paste();
    void cp1251();
};

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

QStringList Names(const std::vector<std::string>& names)
{
    QStringList out;
    for (const std::string& n : names) out << QString::fromStdString(n);
    return out;
}

// "Алӣ" and "Раҳимов" in Windows-1251 have no ӣ or ҳ: Russian names are what it can carry.
const QByteArray kIvanovCp1251("\xC8\xE2\xE0\xED\xEE\xE2", 6);     // Иванов
// ё is at 0xB8, outside the unbroken run of letters from 0xC0 to 0xFF, so this name needs more
// than a fixed shift of the codes.
const QByteArray kPetrCp1251("\xCF\xB8\xF2\xF0", 4);               // Пётр
const QByteArray kHeaderCp1251("\xD4\xE0\xEC\xE8\xEB\xE8\xFF", 7); // Фамилия

} // namespace

void TestClassImport::csv_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::vector<int>>("columns");
    QTest::addColumn<bool>("header");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("names");

    const QStringList two{"Алиев Анвар", "Каримова Фарзона"};
    QTest::newRow("comma, a header") << QByteArray("Ном,Синф\nАлиев Анвар,7\nКаримова Фарзона,7\n")
                                     << std::vector{0} << true << "," << two;
    // Columns count from 0, so 1 is the name after the number. The comma in "4,5" must not win
    // over the two semicolons of each line.
    QTest::newRow("semicolon, as Excel writes where the decimal mark is a comma")
        << QByteArray("№;Ному насаб;Баҳо\r\n1;Алиев Анвар;4,5\r\n2;Каримова Фарзона;5\r\n")
        << std::vector{1} << true << ";" << two;
    QTest::newRow("tab, no header") << QByteArray("Алиев Анвар\t7\nКаримова Фарзона\t7\n")
                                    << std::vector{0} << false << "\t" << two;
    // Left in place, the mark would become an unseen first character of Алиев's name.
    QTest::newRow("a UTF-8 mark is not part of the first cell")
        << QByteArray("\xEF\xBB\xBF"
                      "Алиев Анвар;7\nКаримова Фарзона;7\n")
        << std::vector{0} << false << ";" << two;
    QTest::newRow("family and given name in two columns, joined in the order chosen")
        << QByteArray("Насаб;Ном\nАлиев;Анвар\nКаримова;Фарзона\n") << std::vector{0, 1} << true
        << ";" << two;
    QTest::newRow("given name first when chosen so")
        << QByteArray("Насаб;Ном\nАлиев;Анвар\n") << std::vector{1, 0} << true << ";"
        << QStringList{"Анвар Алиев"};
    // The line end inside the second name's quotes does not end the row; in the finished name it
    // becomes one blank.
    QTest::newRow("quoted cells keep commas, doubled quotes and line ends")
        << QByteArray("Ном,Эзоҳ\n\"Алиев, Анвар\",\"гуфт \"\"салом\"\"\"\n"
                      "\"Каримова\nФарзона\",x\n")
        << std::vector{0} << true << "," << QStringList{"Алиев, Анвар", "Каримова Фарзона"};
    // Each line has one comma and one semicolon, so counting without regard to quotes would give a
    // tie.
    QTest::newRow("a comma inside quotes does not choose the separator")
        << QByteArray("\"Алиев, Анвар\";7\n\"Каримова, Фарзона\";7\n") << std::vector{0} << false
        << ";" << QStringList{"Алиев, Анвар", "Каримова, Фарзона"};
    // Three kinds of row are dropped here: no characters at all, only separators, and only blanks
    // between separators. The last row counts although no line end follows it.
    QTest::newRow("empty lines and rows of empty cells left out")
        << QByteArray("Ном;Синф\n\n;;\nАлиев Анвар;7\r\n\r\n ; \nКаримова Фарзона;7")
        << std::vector{0} << true << ";" << two;
    QTest::newRow("a row with no name in the column is skipped, not an empty pupil")
        << QByteArray("Ном;Синф\nАлиев Анвар;7\n;7\nКаримова Фарзона;7\n") << std::vector{0} << true
        << ";" << two;
    // \xC2\xA0 is the no-break space in UTF-8. Between the first two words it stands among
    // ordinary blanks, and the whole run becomes a single blank.
    QTest::newRow("blanks and no-break spaces trimmed and made one")
        << QByteArray("  Алиев \xC2\xA0 Анвар ;7\nКаримова Фарзона\xC2\xA0;7\n") << std::vector{0}
        << false << ";" << two;
    // Quotes enclose a cell only when they open it; here both stay in the name, as in Алиев 5"А".
    QTest::newRow("a quote inside an unquoted cell is a letter")
        << QByteArray("Алиев 5\"А\";7\nКаримова Фарзона;7\n") << std::vector{0} << false << ";"
        << QStringList{"Алиев 5\"А\"", "Каримова Фарзона"};
    // The missing second cell adds nothing, not even a blank after Каримова.
    QTest::newRow("a column a short row lacks")
        << QByteArray("Насаб;Ном\nАлиев;Анвар\nКаримова\n") << std::vector{0, 1} << true << ";"
        << QStringList{"Алиев Анвар", "Каримова"};
    // These bytes are not valid UTF-8, which is what makes the reader take them as Windows-1251.
    QTest::newRow("Windows-1251 with a header")
        << QByteArray(kHeaderCp1251 + ";x\r\n" + kIvanovCp1251 + " " + kPetrCp1251 + ";1\r\n")
        << std::vector{0} << true << ";" << QStringList{"Иванов Пётр"};
}

void TestClassImport::csv()
{
    QFETCH(QByteArray, bytes);
    QFETCH(std::vector<int>, columns);
    QFETCH(bool, header);
    QFETCH(QString, separator);
    QFETCH(QStringList, names);

    const TCellTable table = ReadCellTable(std::string_view(bytes.constData(), bytes.size()));
    // No separator is passed in, so this compares the one the reader found for itself.
    QCOMPARE(QString(QChar(table.Separator)), separator);
    QCOMPARE(Names(NamesFrom(table, columns, header)), names);
}

void TestClassImport::paste_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<std::vector<int>>("columns");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("one column of cells")
        << "Алиев Анвар\nКаримова Фарзона\n"
        << std::vector{0} << QStringList{"Алиев Анвар", "Каримова Фарзона"};
    // A cell's comma or semicolon is the name's: cells come between tabs.
    QTest::newRow("commas in a cell are no separator")
        << "Алиев, Анвар\nКаримова; Фарзона\n"
        << std::vector{0} << QStringList{"Алиев, Анвар", "Каримова; Фарзона"};
    // Column 0 holds the row numbers and is left out by choosing 1 and 2. The carriage return must
    // not stay on the last cell.
    QTest::newRow("two columns, Windows line ends")
        << "1\tАлиев\tАнвар\r\n2\tКаримова\tФарзона\r\n"
        << std::vector{1, 2} << QStringList{"Алиев Анвар", "Каримова Фарзона"};
    // Empty cells are passed over when joining: "Алиев", "", "Анвар" gives one blank between the
    // words, and an empty last cell leaves none at the end.
    QTest::newRow("an empty cell of a chosen column")
        << "Алиев\t\tАнвар\nКаримова\tФарзона\t\n"
        << std::vector{0, 1, 2} << QStringList{"Алиев Анвар", "Каримова Фарзона"};
}

void TestClassImport::paste()
{
    QFETCH(QString, clipboard);
    QFETCH(std::vector<int>, columns);
    QFETCH(QStringList, names);

    const QByteArray bytes = clipboard.toUtf8();
    // The tab is given, not searched for; otherwise the names holding a comma or a semicolon could
    // be split. Copied cells are read here without a header, so the first row is a pupil too.
    const TCellTable table = ReadCellTable(std::string_view(bytes.constData(), bytes.size()), '\t');
    QCOMPARE(Names(NamesFrom(table, columns, false)), names);
}

// Every letter the code page has, as Windows itself maps it.
void TestClassImport::cp1251()
{
    QByteArray all;
    // The 64 letters from А to я in one run; the seven bytes added next are Ё, ё, №, «, », – and
    // —, which lie outside it.
    for (int b = 0xC0; b <= 0xFF; ++b) all += char(b);
    all += "\xA8\xB8\xB9\xAB\xBB\x96\x97";
    bool converted = false;
    const std::string text = TextAsUtf8(std::string_view(all.constData(), all.size()), &converted);
    // 0xC0 can never occur in UTF-8, so the text has to be converted.
    QVERIFY(converted);
    QCOMPARE(
        QString::fromStdString(text),
        QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяЁё№«»–—"));
    // Valid UTF-8 stays as it is, even where every byte is also a 1251 letter.
    const QByteArray utf8 = QStringLiteral("Ҳасанов Ҷамшед ӣ ӯ ғ қ").toUtf8();
    // The flag is still true from the first call, so the check below also shows that the function
    // sets it back to false when it leaves the text alone.
    QCOMPARE(QString::fromStdString(
                 TextAsUtf8(std::string_view(utf8.constData(), utf8.size()), &converted)),
             QStringLiteral("Ҳасанов Ҷамшед ӣ ӯ ғ қ"));
    QVERIFY(!converted);
}

// No widgets or clipboard are touched, so the tests run without a graphical application.
QTEST_GUILESS_MAIN(TestClassImport)
#include "tst_classimport.moc"
