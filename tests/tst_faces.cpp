// SPDX-License-Identifier: GPL-3.0-or-later
// Started as the programs start: on the font configuration of their own,
// with the bundled faces. The texts a window shows must keep to those
// faces; a text of another script must still be drawn, by a system font.
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

#include <fontconfig/fontconfig.h>

#include "app.h"
#include "captionplace.h"
#include "design.h"
#include "designcolors.h"
#include "faces.h"
#include "widgetcolors.h"

using namespace common;

namespace {

// The families that draw the text in the font, one per run; empty when a
// character has no glyph in any of them.
QStringList DrawingFamilies(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0) return {};
        families << run.rawFont().familyName();
    }
    return families;
}

// Whether the system's fonts draw every character of the text, asked of the
// system's configuration itself rather than of what the program made of it.
bool SystemDraws(const QString& text)
{
    FcConfig* system = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* fields = FcObjectSetBuild(FC_CHARSET, nullptr);
    FcFontSet* fonts = FcFontList(system, pattern, fields);
    const QList<uint> chars = text.toUcs4();
    const bool drawn = std::all_of(chars.begin(), chars.end(), [fonts](uint c) {
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcCharSet* set = nullptr;
            if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &set) == FcResultMatch
                && FcCharSetHasChar(set, c))
                return true;
        }
        return false;
    });
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(pattern);
    FcConfigDestroy(system);
    return drawn;
}

// Shows the text as a window would: typed or pasted into a box, or set as a
// label's caption; returns the widget once it has painted.
std::unique_ptr<QWidget> Show(const QString& text, bool inBox)
{
    std::unique_ptr<QWidget> w;
    if (inBox) {
        auto* box = new QLineEdit;
        box->setText(text);
        w.reset(box);
    } else {
        auto* label = new QLabel;
        SetCaption(label, text);
        w.reset(label);
    }
    w->resize(400, 40);
    w->show();
    w->grab();
    return w;
}

} // namespace

class TestFaces : public QObject {
    Q_OBJECT

private slots:
    // Before any test that brings in the system's fonts: that is for good.
    void bundledTexts_data();
    void bundledTexts();
    void pastedIntoAShownBox();
    void otherScripts_data();
    void otherScripts();
};

void TestFaces::bundledTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inBox");
    QTest::newRow("tajik letters") << QStringLiteral("Ғғ Ӣӣ Ққ Ӯӯ Ҳҳ Ҷҷ Ё Ъ") << true;
    QTest::newRow("units and marks")
        << QStringLiteral("кг/м³ • см² — «Баҳо: 5» № 3,5 ± 0,1 × ÷ ≤ ≥ ‰") << false;
    QTest::newRow("direction marks and joiners")
        << QStringLiteral("12\u200E3\u200D4\u00AD") << true;
    QTest::newRow("latin and greek") << QStringLiteral("Mean ρ = m / V, Δt ≈ 0.5 ñ ç") << false;
}

void TestFaces::bundledTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, inBox);
    const auto w = Show(text, inBox);
    QVERIFY(!FellBackToSystemFonts());
    const QStringList families = DrawingFamilies(text, w->font());
    QVERIFY2(!families.isEmpty(), "a character has no glyph");
    for (const QString& family : families) QVERIFY(family.startsWith(u"Liberation"));
}

// A box already showing a Tajik text, laid out with the bundled faces, takes
// a pasted Persian text: its letters must be drawn, by DejaVu Sans (installed
// with the tests), not shown as empty boxes.
void TestFaces::pastedIntoAShownBox()
{
    const auto w = Show(QStringLiteral("Ҷавоб"), true);
    auto* box = static_cast<QLineEdit*>(w.get());
    const QString persian = QStringLiteral("سلام دنیا");
    box->selectAll();
    box->insert(persian);
    w->grab();
    QVERIFY(FellBackToSystemFonts());
    const QStringList families = DrawingFamilies(persian, box->font());
    QVERIFY2(families.contains(u"DejaVu Sans"), qPrintable(families.join(u", ")));
    // The box's own layout, not only a fresh one, has the letters' widths:
    // the caret at the far end stands where the drawn text ends.
    const auto caretX = [box](int position) {
        box->setCursorPosition(position);
        return box->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().x();
    };
    const qreal laidOut = std::abs(caretX(int(persian.size())) - caretX(0));
    QCOMPARE(qRound(laidOut), box->fontMetrics().horizontalAdvance(persian));
}

void TestFaces::otherScripts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inBox");
    // The date as a locale with its own digits writes it.
    QTest::newRow("persian digits in a caption") << QStringLiteral("۱۴۰۵/۰۹/۲۳") << false;
    QTest::newRow("arabic pasted") << QStringLiteral("سلام دنیا") << true;
    QTest::newRow("chinese pasted") << QStringLiteral("你好，世界") << true;
    QTest::newRow("emoji pasted") << QStringLiteral("☺ \U0001F600") << true;
}

void TestFaces::otherScripts()
{
    QFETCH(QString, text);
    QFETCH(bool, inBox);
    const auto w = Show(text, inBox);
    QVERIFY(FellBackToSystemFonts());
    if (!SystemDraws(text)) QSKIP("no font of this machine draws the text");
    const QStringList families = DrawingFamilies(text, w->font());
    QVERIFY2(!families.isEmpty(), "a character has no glyph");
    QVERIFY2(!std::all_of(families.begin(), families.end(),
                          [](const QString& f) { return f.startsWith(u"Liberation"); }),
             qPrintable(families.join(u", ")));
}

int main(int argc, char** argv)
{
    UseOwnFontConfig();
    QApplication app(argc, argv);
    InitApplication(face::All);
    TestFaces test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faces.moc"
