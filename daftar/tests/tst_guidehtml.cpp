// SPDX-License-Identifier: GPL-3.0-or-later
// The guide's markdown as the journal shows it: each kind of block and of
// text it uses, and what must not become markup.
#include <QtTest>

#include "guidehtml.h"

// Runs pairs of markdown and expected HTML through GuideHtml and compares whole strings, so a
// changed newline or attribute fails a row. Qt Test finds html_data() by its name, calls it first,
// then runs html() once for each row.
class TestGuideHtml : public QObject {
    Q_OBJECT

private slots:
    void html_data();
    void html();
};

void TestGuideHtml::html_data()
{
    // QFETCH in html() looks columns up by name and type, so both must stay the same there.
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("html");

    QTest::newRow("headings") << "# Дастур\n\n### Миқёс\n"
                              << "<h1>Дастур</h1>\n<h3>Миқёс</h3>\n";
    QTest::newRow("a paragraph's lines joined, paragraphs apart, Windows line ends")
        << "Як\r\nду\r\n\r\nсе\r\n"
        << "<p>Як ду</p>\n<p>се</p>\n";
    QTest::newRow("a list, an item's lines indented under it")
        << "- «Илова»\n  — синфи нав.\n- «Нест»\n\nПас.\n"
        << "<ul>\n<li>«Илова» — синфи нав.</li>\n<li>«Нест»</li>\n</ul>\n<p>Пас.</p>\n";
    // The "1." line closes the paragraph with no blank line between, and the indented third line
    // joins item 2 after one space.
    QTest::newRow("a numbered list straight after a paragraph")
        << "Хонанда бояд:\n1. дар **ҳамон компютер**\n2. аз нав\n   кушояд.\n"
        << "<p>Хонанда бояд:</p>\n<ol>\n<li>дар <b>ҳамон компютер</b></li>\n"
           "<li>аз нав кушояд.</li>\n</ol>\n";
    QTest::newRow("a table, its header row, no separator row")
        << "| Ном | Чӣ |\n|---|---|\n| «А» | б |\n"
        << "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n<tr><th>Ном</th><th>Чӣ</th>"
           "</tr>\n<tr><td>«А»</td><td>б</td></tr>\n</table>\n";
    // Past the C++ escaping the path starts with two backslashes, and both must come out: a
    // backslash escapes nothing inside code.
    QTest::newRow("code keeps what would be markup, escaped")
        << "Дар ном `/ \\ : * ? \" < > |` набошанд, `\\\\муаллим\\натиҷа`.\n"
        << "<p>Дар ном <code>/ \\ : * ? &quot; &lt; &gt; |</code> набошанд, "
           "<code>\\\\муаллим\\натиҷа</code>.</p>\n";
    QTest::newRow("a link, a link to a part, a picture")
        << "[administrator.md](administrator.md), "
           "[Баҳоҳо](#баҳоҳо)\n\n![Дафтар](screenshots/daftar.png)\n"
        << "<p><a href=\"administrator.md\">administrator.md</a>, <a href=\"#баҳоҳо\">Баҳоҳо</a>"
           "</p>\n<p><img src=\"screenshots/daftar.png\" alt=\"Дафтар\"></p>\n";
    QTest::newRow("underscores and a lone star are letters, < and & escaped")
        << "Ном: ______ 2 * 3 < 4 & 5\n"
        << "<p>Ном: ______ 2 * 3 &lt; 4 &amp; 5</p>\n";
}

void TestGuideHtml::html()
{
    QFETCH(QString, markdown);
    QFETCH(QString, html);
    // Named because the string_view below only points into these bytes; its size counts UTF-8
    // bytes, not letters.
    const QByteArray bytes = markdown.toUtf8();
    // The rows hold the body alone; the page around it is added here.
    QCOMPARE(QString::fromStdString(
                 daftar::GuideHtml(std::string_view(bytes.constData(), bytes.size()))),
             "<html><body>\n" + html + "</body></html>\n");
}

QTEST_GUILESS_MAIN(TestGuideHtml)
#include "tst_guidehtml.moc"
