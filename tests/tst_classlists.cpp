// SPDX-License-Identifier: GPL-3.0-or-later
// The class lists a teacher keeps in the results folder: what the reader
// makes of a file edited by hand, which names a class may have, their order.
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "classlists.h"

using namespace common::journal;
namespace fs = std::filesystem;

// Slots with a _data partner run once for each row of their table. The parsing, naming and
// ordering slots work on texts in memory; only folder() touches the disk, inside a temporary
// folder of its own.
class TestClassLists : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void writtenReadsBack();
    void className_data();
    void className();
    void order_data();
    void order();
    void folder();
};

namespace {

QStringList Names(const std::vector<std::string>& names)
{
    QStringList out;
    for (const std::string& n : names) out << QString::fromStdString(n);
    return out;
}

// The parent folders are made first because a stream does not create them. Binary mode keeps \r\n
// and stray bytes exactly as given. The unnamed stream closes at the end of its statement, so a
// read that follows sees the whole file; a file already there is replaced.
void Write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

} // namespace

void TestClassLists::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QStringList>("pupils");

    const QStringList two{"Алиев Анвар", "Каримова Фарзона"};
    QTest::newRow("one a line") << QByteArray("Алиев Анвар\nКаримова Фарзона\n") << true << two;
    QTest::newRow("Notepad: a UTF-8 mark, Windows line ends, no last end")
        << QByteArray("\xEF\xBB\xBF"
                      "Алиев Анвар\r\nКаримова Фарзона")
        << true << two;
    // A run of blanks and tabs inside a name becomes one blank, and a line that holds only \r
    // counts as empty. A comment needs no blank after its #.
    QTest::newRow("blanks around and between, empty lines, comments")
        << QByteArray("# 7 «А», 2026-2027\n\n  Алиев \t Анвар \n\r\n#Карим\nКаримова Фарзона\n")
        << true << two;
    // The repeated name has two blanks inside, so names are compared after their blanks are
    // joined. The pupil keeps the first place.
    QTest::newRow("a name met again is one pupil")
        << QByteArray("Алиев Анвар\nКаримова Фарзона\nАлиев  Анвар\n") << true << two;
    QTest::newRow("empty") << QByteArray() << true << QStringList();
    // The byte C0 never occurs in UTF-8. Such a file gives no list at all, unlike the empty file
    // above, which gives a list without pupils.
    QTest::newRow("a spreadsheet saved in a Windows code page is no list")
        << QByteArray("\xc0\xeb\xe8\xe5\xe2\n") << false << QStringList();
}

void TestClassLists::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, read);
    QFETCH(QStringList, pupils);
    const std::optional<TClassList> list =
        ParseClassList("7 «А»", std::string_view(text.constData(), text.size()));
    QCOMPARE(list.has_value(), read);
    // Rows that expect no list end here, since an empty optional must not be dereferenced.
    if (!list) return;
    QCOMPARE(list->Name, std::string("7 «А»"));
    QCOMPARE(Names(list->Pupils), pupils);
}

void TestClassLists::writtenReadsBack()
{
    // Ғ and Ӯ lie outside the Russian alphabet, so the round trip also covers the Tajik letters.
    // Only the pupils are compared afterwards: the class name is handed to the parser and is not
    // read from the text.
    const TClassList list{"5 «Б»", {"Алиев Анвар", "Ғуломов Ӯктам"}};
    const std::string text = ClassListText(list);
    QVERIFY(text.starts_with("\xEF\xBB\xBF"));
    QVERIFY(text.find("\r\n") != std::string::npos);
    const std::optional<TClassList> back = ParseClassList(list.Name, text);
    QVERIFY(back);
    QCOMPARE(Names(back->Pupils), Names(list.Pupils));
}

// A class name becomes part of a file name, so the rows cover what Windows forbids or silently
// changes. Device names are refused in any case of letters and with an ending too, as Windows
// reserves them that way.
void TestClassLists::className_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("a grade and a letter") << "7 «А»" << true;
    QTest::newRow("a group") << "11-Б (гурӯҳи 2)" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("a slash would make a folder") << "7/А" << false;
    QTest::newRow("a colon Windows forbids") << "7:А" << false;
    QTest::newRow("a leading dot hides it") << ".7А" << false;
    QTest::newRow("a trailing dot Windows drops") << "7А." << false;
    QTest::newRow("a blank at the end Windows drops") << "7А " << false;
    QTest::newRow("the room's own file") << "Room" << false;
    QTest::newRow("a device name") << "con" << false;
    QTest::newRow("a device name with an ending") << "LPT1.x" << false;
    QTest::newRow("too long") << QString(61, u'Ю') << false;
}

void TestClassLists::className()
{
    QFETCH(QString, name);
    QFETCH(bool, allowed);
    QCOMPARE(IsClassName(name.toStdString()), allowed);
}

void TestClassLists::order_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Compared as plain text, "10" would come before "5", because its first character is smaller.
    QTest::newRow("numbers by value") << "5 «А»"
                                      << "10 «А»";
    QTest::newRow("letters after the number") << "7 «А»"
                                              << "7 «Б»";
    QTest::newRow("a leading zero counts the same") << "07"
                                                    << "8";
    QTest::newRow("a shorter name first") << "7"
                                          << "7 «А»";
}

// Both directions are checked: an order that answered true both ways would be no strict order and
// could not be used for sorting.
void TestClassLists::order()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QVERIFY(ClassNameBefore(first.toStdString(), second.toStdString()));
    QVERIFY(!ClassNameBefore(second.toStdString(), first.toStdString()));
}

// The folder as a teacher leaves it: lists, the room's choice, stray files.
void TestClassLists::folder()
{
    QTemporaryDir dir;
    const fs::path results = dir.path().toStdString();
    // Neither the lists' folder nor the room's file exists yet; that counts as nothing chosen, not
    // as an error.
    QVERIFY(ReadClassLists(results).empty());
    QCOMPARE(ReadRoomClass(results), std::nullopt);

    // Class 10 is written before class 5, so the order checked below has to come from comparing
    // the names. Of the four files, the .odt has the wrong ending and 7 «В» is not UTF-8, which
    // leaves two lists.
    Write(ClassListFile(results, "10 «А»"), "Бобоев Бобо\n");
    Write(ClassListFile(results, "5 «А»"), ClassListText({"5 «А»", {"Алиев Анвар"}}));
    Write(ClassesFolder(results) / "notes.odt", "x");
    Write(ClassesFolder(results) / "7 «В».txt", "\xc0\xeb\n");
    Write(RoomClassFile(results), RoomClassText("5 «А»"));

    const std::vector<TClassList> lists = ReadClassLists(results);
    // A failed QCOMPARE leaves the function, so the indexing below is not reached with fewer
    // lists.
    QCOMPARE(lists.size(), std::size_t(2));
    QCOMPARE(lists[0].Name, std::string("5 «А»"));
    QCOMPARE(lists[1].Name, std::string("10 «А»"));
    QCOMPARE(ReadRoomClass(results), std::optional<std::string>("5 «А»"));

    // The room's class only while its list is there.
    fs::remove(ClassListFile(results, "5 «А»"));
    QCOMPARE(ReadRoomClass(results), std::nullopt);
    Write(RoomClassFile(results), RoomClassText(""));
    QCOMPARE(ReadRoomClass(results), std::nullopt);
}

QTEST_GUILESS_MAIN(TestClassLists)
#include "tst_classlists.moc"
