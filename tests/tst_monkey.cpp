// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey at one program's window: random clicks on whatever buttons are
// shown and anywhere on the window, random texts typed and pasted into the
// answer boxes (blanks, signs, separators, exponents, Tajik, Chinese and
// emoji letters, texts of 100000 characters), editing keys, Enter, Tab and
// the Alt shortcuts, and clock changes between presses. After every event
// the window must be in one of the states its program allows, answer boxes
// white, lime or red only, every error shown one of those its check can
// raise (about a text that is really in a box), and no message box open.
//
// One row per program (CTest runs each as tst_<program>_monkey, i.e.
// "tst_monkey randomEvents:<program>"). MONKEY_EVENTS sets the number of
// events (default 10000), MONKEY_SEED the random sequence (default 1).
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>
#include <random>

#include "controls.h"
#include "design.h"
#include "designcolors.h"
#include "envnumber.h"
#include "fakeplatform.h"
#include "widgetcolors.h"
#include "windows.h"

using namespace common;

namespace {

using testing::EnvNumber;

const long long kEvents = EnvNumber("MONKEY_EVENTS", 10000);
const auto kSeed = static_cast<std::uint64_t>(EnvNumber("MONKEY_SEED", 1));

// Texts as the box shows them and as the check reads them (UTF-8, where a
// lone surrogate typed as half an emoji becomes a replacement character).
QString AsRead(const QString& s)
{
    return QString::fromStdString(s.toStdString());
}

bool AllDigits(const QString& s)
{
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// Types a text key by key. QTest only knows the keys of ASCII letters;
// anything else arrives as a key event that carries the text alone, as an
// input method or a foreign layout sends it.
void TypeText(QWidget* w, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() > 0x20 && c.unicode() < 0x7F) {
            QTest::keyClick(w, char(c.unicode()));
            continue;
        }
        const qsizetype n = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const Qt::Key key = c == u' ' ? Qt::Key_Space : c == u'\t' ? Qt::Key_Tab : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, w, key, text.mid(i, n), Qt::NoModifier);
        i += n - 1;
    }
}

// Pieces the random texts are made of: mostly what an answer holds, and
// whatever else a keyboard or a clipboard can bring.
const QStringList kPieces{
    "0",    "1",    "2",      "3",          "4",          "5",  "6",  "7",      "8",
    "9",    "00",   "99",     "2147483647", "2147483648", ".",  ",",  "+",      "-",
    "e",    "E",    "e308",   "e-400",      " ",          "  ", "\t", "\u00A0", "inf",
    "nan",  "0x1F", "\u066B", "\u0661",     "\uFF11",     "Ҷ",  "ӣ",  "қ",      "я",
    "中文", "😀",    "\u0301", "'",          "%s",         "\"", "\\", "&"};

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private:
    std::mt19937_64 rng{kSeed};
    std::unique_ptr<testing::TFakePlatform> platform;
    const testing::TWindowDescription* window = nullptr;
    std::unique_ptr<QWidget> form;
    QStringList counts;
    int errorsSeen = 0, messagesSeen = 0;
    bool composed = false; // a variant or example has been shown

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool Chance(int percent) { return Uniform(1, 100) <= percent; }

    QLineEdit* Box(const QString& name) const { return testing::Get<QLineEdit>(form.get(), name); }
    bool Shown(const QString& name) const { return testing::Shown(form.get(), name); }

    QString RandomText(int pieces)
    {
        QString s;
        for (int i = 0; i < pieces; ++i) s += kPieces[Uniform(0, int(kPieces.size()) - 1)];
        return s;
    }
    QString HugeText()
    {
        if (Chance(50)) return QString(100000, QChar(u'0' + Uniform(0, 9)));
        QString s;
        while (s.size() < 100000) s += RandomText(50);
        return s;
    }
    TClockReading RandomClock()
    {
        const QDate date = QDate(2000, 1, 1).addDays(Uniform(0, 36524));
        const int ms = Uniform(0, 86399999);
        return {
            static_cast<std::uint32_t>(rng()),          static_cast<std::uint16_t>(date.year()),
            static_cast<std::uint16_t>(date.month()),   static_cast<std::uint16_t>(date.day()),
            static_cast<std::uint16_t>(ms / 3600000),   static_cast<std::uint16_t>(ms / 60000 % 60),
            static_cast<std::uint16_t>(ms / 1000 % 60), static_cast<std::uint16_t>(ms % 1000)};
    }
    QLineEdit* RandomBox()
    {
        QList<QLineEdit*> shown;
        for (const QString& name : window->Answers)
            if (Box(name)->isVisible()) shown << Box(name);
        return shown.isEmpty() ? nullptr : shown[Uniform(0, int(shown.size()) - 1)];
    }

    // One random event; returns what it was, for the counts and for a failure.
    QString Event();
    // What is wrong with the window now, or nothing.
    QString Problem();
    testing::TView View() const;
    QString ErrorProblem(const QString& message) const;

private slots:
    void randomEvents_data();
    void randomEvents();
};

QString TestMonkey::Event()
{
    const int roll = Uniform(1, 100);
    if (roll <= 30) {
        QList<QPushButton*> shown;
        for (QPushButton* b : form->findChildren<QPushButton*>())
            if (b->isVisible()) shown << b;
        if (shown.isEmpty()) return "click on no button";
        QPushButton* b = shown[Uniform(0, int(shown.size()) - 1)];
        QTest::mouseClick(b, Qt::LeftButton);
        return "click " + b->objectName();
    }
    if (roll <= 38) {
        const QPoint p(Uniform(0, form->width() - 1), Uniform(0, form->height() - 1));
        QWidget* w = form->childAt(p);
        if (!w) w = form.get();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(form.get(), p));
        return "click anywhere";
    }
    QLineEdit* box = RandomBox();
    if (roll <= 58) {
        if (!box) return "type into no box";
        TypeText(box, RandomText(Uniform(0, 6)));
        return "type " + box->objectName();
    }
    if (roll <= 72) {
        if (!box) return "paste into no box";
        QGuiApplication::clipboard()->setText(Chance(3) ? HugeText() : RandomText(Uniform(0, 12)));
        box->setFocus();
        if (Chance(30)) QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        return "paste " + box->objectName();
    }
    if (roll <= 82) {
        if (!box) return "edit no box";
        static const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home,
                                       Qt::Key_End,       Qt::Key_Left,   Qt::Key_Right};
        if (Chance(20)) QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, keys[Uniform(0, 5)]);
        return "edit " + box->objectName();
    }
    if (roll <= 95) {
        QWidget* target = QApplication::focusWidget();
        if (!target) target = form.get();
        const int which = Uniform(0, 12);
        if (which == 12) {
            // Alt with the marked letter of any button, shown or not.
            const QList<QPushButton*> buttons = form->findChildren<QPushButton*>();
            const QString text = buttons[Uniform(0, int(buttons.size()) - 1)]->text();
            const qsizetype amp = text.indexOf(u'&');
            const QChar letter = amp >= 0 && amp + 1 < text.size() ? text[amp + 1] : QChar(u'x');
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key(letter.toUpper().unicode()),
                                QString(letter.toLower()), Qt::AltModifier);
            return "alt " + QString(letter);
        }
        static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Space};
        const Qt::Key key = keys[which % 4];
        QTest::keyClick(target, key);
        return "key " + QString::number(key, 16) + " on " + target->objectName();
    }
    platform->Clock = RandomClock();
    return "clock";
}

QString TestMonkey::ErrorProblem(const QString& message) const
{
    QStringList texts;
    for (const QString& name : window->Answers) texts << AsRead(Box(name)->text());
    if (window->Monkey.ErrorAllowed(message, texts)) return QString();
    return "unexpected error message: " + message.left(200);
}

testing::TView TestMonkey::View() const
{
    testing::TView view{form.get(),
                        *platform,
                        Shown(window->Task),
                        Shown(window->Check),
                        !window->Continue.isEmpty() && Shown(window->Continue),
                        true,
                        true};
    for (const QString& name : window->Answers)
        (Box(name)->isReadOnly() ? view.Editable : view.ReadOnly) = false;
    return view;
}

QString TestMonkey::Problem()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return "a modal window is open: " + modal->objectName();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != form.get() && w->isVisible() && w->windowType() != Qt::ToolTip)
            return "another window is open: " + QString(w->metaObject()->className());

    while (errorsSeen < platform->Errors.size()) {
        const QString problem = ErrorProblem(platform->Errors[errorsSeen++]);
        if (!problem.isEmpty()) return problem;
    }
    while (messagesSeen < platform->Messages.size()) {
        const QString message = platform->Messages[messagesSeen++];
        if (message != window->Monkey.FirstPressNotice || composed)
            return "unexpected message: " + message;
    }
    for (const QString& title : platform->Titles)
        if (title != window->Title) return "message titled " + title;

    for (const QString& name : window->Answers) {
        QLineEdit* box = Box(name);
        if (box->text().size() > box->maxLength()) return name + " is longer than it may be";
        if (window->ColoursBoxes) {
            const TColor c = BackColor(box);
            if (!(c == clWhite || c == clLime || c == clRed))
                return name + " has a colour other than white, lime and red";
        }
    }
    return window->Monkey.State(View());
}

void TestMonkey::randomEvents_data()
{
    QTest::addColumn<QString>("program");
    for (const testing::TWindowDescription& w : testing::Windows())
        QTest::newRow(qPrintable(w.Name)) << w.Name;
}

void TestMonkey::randomEvents()
{
    QFETCH(QString, program);
    window = &testing::Window(program);
    const testing::TWindowModel& model = window->Monkey;
    QVERIFY2(model.ErrorAllowed && model.State && model.AfterCheck,
             "the window's description has no model for the monkey");
    rng.seed(kSeed);
    errorsSeen = messagesSeen = 0;
    composed = false;
    counts.clear();
    platform = std::make_unique<testing::TFakePlatform>(kSeed % 2 ? '.' : ',');
    platform->Clock = RandomClock();
    form = window->Make(*platform);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    QString problem = Problem();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QMap<QString, int> kinds;
    for (long long i = 0; i < kEvents; ++i) {
        // What the pupil cannot change: digits-only boxes that hold digits,
        // and the texts of read-only boxes.
        QMap<QString, QString> digitsBefore, lockedBefore;
        for (const QString& name : window->Answers) {
            const QString text = Box(name)->text();
            if (window->DigitsOnly.contains(name) && AllDigits(text)) digitsBefore[name] = text;
            if (Box(name)->isReadOnly()) lockedBefore[name] = text;
        }
        const qsizetype errorsBefore = platform->Errors.size();
        const bool checkShown = Shown(window->Check);

        const QString event = Event();
        // A button pressed by its Alt letter clicks a moment later, from a
        // timer: let that click land before the next event.
        for (QPushButton* b : form->findChildren<QPushButton*>())
            if (b->isDown()) QTRY_VERIFY_WITH_TIMEOUT(!b->isDown(), 1000);
        QCoreApplication::processEvents();
        kinds[event.section(u' ', 0, 0)]++;
        composed = composed || event == "click " + window->Task;

        problem = Problem();
        if (problem.isEmpty() && event.startsWith("type ")) {
            const QString name = event.mid(5);
            if (digitsBefore.contains(name) && !AllDigits(Box(name)->text()))
                problem =
                    QString("typing put a non-digit into %1: %2 (U+%3)")
                        .arg(name, Box(name)->text().left(40))
                        .arg(Box(name)->text().isEmpty() ? 0 : Box(name)->text().back().unicode(),
                             4, 16);
        }
        if (problem.isEmpty()
            && (event.startsWith("type ") || event.startsWith("paste ")
                || event.startsWith("edit "))) {
            for (auto it = lockedBefore.cbegin(); it != lockedBefore.cend(); ++it)
                if (Box(it.key())->text() != it.value())
                    problem = it.key() + " changed while read-only";
        }
        // After the task button: fresh, empty, white answer boxes.
        if (problem.isEmpty() && event == "click " + window->Task) {
            for (const QString& name : window->Answers)
                if (!Box(name)->text().isEmpty()
                    || (window->ColoursBoxes && !(BackColor(Box(name)) == clWhite)))
                    problem = name + " not emptied and whitened by a new variant";
        }
        const bool checked = event == "click " + window->Check && checkShown;
        const bool failed = platform->Errors.size() > errorsBefore;
        if (problem.isEmpty() && checked) problem = window->Monkey.AfterCheck(View(), failed);
        if (problem.isEmpty() && !window->Continue.isEmpty()
            && event == "click " + window->Continue) {
            for (const QString& name : window->Answers)
                if (Box(name)->isReadOnly() || !(BackColor(Box(name)) == clWhite))
                    problem = name + " not editable and white after continuing";
        }
        if (!problem.isEmpty())
            QFAIL(qPrintable(
                QString("event %1 (%2), seed %3: %4").arg(i).arg(event).arg(kSeed).arg(problem)));
    }
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
        counts << QString("%1 %2").arg(it.key()).arg(it.value());
    qInfo("%lld events (%s), %lld errors shown", kEvents, qPrintable(counts.join(", ")),
          static_cast<long long>(platform->Errors.size()));
    form.reset();
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
