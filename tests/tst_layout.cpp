// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a window shows stays inside its control and the window, and
// clear of its neighbours, for any clock reading and in any locale: each
// window is built in each locale and driven through its states on many
// random readings. LAYOUT_READINGS sets how many per locale.
#include <QtTest>

#include <QAbstractButton>
#include <QRandomGenerator>
#include <memory>

#include "app.h"
#include "envnumber.h"
#include "fakeplatform.h"
#include "form.h"
#include "layoutcheck.h"

namespace {

// Per program: the window, its task, check and continue buttons (none where
// it has none), and the controls its design sets touching.
#if defined(LAYOUT_OF_mirvane)
using TForm = mirvane::TForm1;
const char* kTask = "BitBtn1";
const char* kCheck = "BitBtn2";
const char* kContinue = "BitBtn3";
const testing::TTouching kTouching{{"Label8", "Label14"}, {"Label14", "Label15"}, {"Label15", "Edit1"},
                                   {"Label14", "Edit1"}};
#elif defined(LAYOUT_OF_tolbrik)
using TForm = tolbrik::TForm1;
const char* kTask = "Button1";
const char* kCheck = "Button2";
const char* kContinue = "Button3";
const testing::TTouching kTouching{{"Label6", "Label7"}};
#elif defined(LAYOUT_OF_sendrow)
using TForm = sendrow::TForm1;
const char* kTask = "Button1";
const char* kCheck = "Button2";
const char* kContinue = nullptr;
// Each letter with its exponent raised beside it, and the boxes of the
// derivative: a coefficient, its letter, its exponent and the next sign.
const testing::TTouching kTouching{
    {"Label12", "Label6"}, {"Label13", "Label4"}, {"Label14", "Label17"}, {"Label18", "Edit1"},
    {"Label19", "Edit2"},  {"Label20", "Edit3"},  {"Edit8", "Edit5"},     {"Edit9", "Edit6"},
    {"Edit10", "Edit7"},   {"Label18", "Edit8"},  {"Label19", "Edit9"},   {"Label20", "Edit10"}};
#elif defined(LAYOUT_OF_korvent)
using TForm = korvent::TForm1;
const char* kTask = "BitBtn1";
const char* kCheck = "BitBtn2";
const char* kContinue = nullptr;
const testing::TTouching kTouching{};
#else
#error "the build names the program whose window is tested"
#endif

common::TClockReading RandomReading(QRandomGenerator& random)
{
    const QDate date = QDate(2000, 1, 1).addDays(random.bounded(36525));
    const auto u16 = [](int n) { return static_cast<std::uint16_t>(n); };
    return {random.generate(), u16(date.year()), u16(date.month()), u16(date.day()),
            u16(random.bounded(24)), u16(random.bounded(60)), u16(random.bounded(60)),
            u16(random.bounded(1000))};
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { common::InitApplication(); }
    void textsKeepClear_data();
    void textsKeepClear();
};

void TestLayout::textsKeepClear_data()
{
    QTest::addColumn<QString>("locale");
    for (const char* name : {"C", "tg_TJ", "ru_RU", "en_US", "de_DE", "fa_IR", "zh_TW"})
        QTest::newRow(name) << QString(name);
}

void TestLayout::textsKeepClear()
{
    QFETCH(QString, locale);
    testing::TFakePlatform platform;
    platform.Locale = common::TLocaleSettings::Of(QLocale(locale));
    TForm form(platform);
    form.show();
    const auto button = [&form](const char* name) {
        return name ? form.findChild<QAbstractButton*>(name) : nullptr;
    };
    const auto press = [&](const char* name) {
        if (QAbstractButton* b = button(name); b && b->isVisible()) b->click();
    };

    QRandomGenerator random(qHash(locale));
    const long long readings = testing::EnvNumber("LAYOUT_READINGS", 150);
    QStringList faults;
    const auto look = [&](const char* state) {
        for (const QString& fault : testing::LayoutFaults(&form, kTouching))
            if (faults.size() < 20)
                faults << QString("%1, %2 %3: %4").arg(state, platform.Locale.DateText(platform.Now().date()),
                                                    platform.Locale.TimeText(platform.Now().time()), fault);
    };
    for (long long n = 0; n < readings && faults.size() < 20; ++n) {
        platform.Clock = RandomReading(random);
        press(kContinue);
        press(kTask);
        look("task");
        press(kCheck);
        look("checked");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
