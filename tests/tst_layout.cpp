// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a window shows stays inside its control and the window, and
// clear of its neighbours, for any clock reading and in any locale: each
// window is built in each locale and driven through its states on many
// random readings, at the design's size and drawn smaller to fit a small
// screen. LAYOUT_READINGS sets how many per program, locale and zoom.
#include <QAbstractButton>
#include <QRandomGenerator>
#include <QtTest>
#include <memory>

#include "app.h"
#include "envnumber.h"
#include "fakeplatform.h"
#include "windows.h"
#include "zoom.h"

namespace {

common::TClockReading RandomReading(QRandomGenerator& random)
{
    const QDate date = QDate(2000, 1, 1).addDays(random.bounded(36525));
    const auto u16 = [](int n) { return static_cast<std::uint16_t>(n); };
    return {random.generate(),       u16(date.year()),         u16(date.month()),
            u16(date.day()),         u16(random.bounded(24)),  u16(random.bounded(60)),
            u16(random.bounded(60)), u16(random.bounded(1000))};
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { common::InitApplication(common::face::All); }
    void cleanup() { common::SetDesignZoom(1); }
    void textsKeepClear_data();
    void textsKeepClear();
};

void TestLayout::textsKeepClear_data()
{
    QTest::addColumn<int>("program");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("zoom");
    for (const double zoom : {1.0, 0.83, common::kReadableZoom})
        for (int p = 0; p < testing::Windows().size(); ++p)
            for (const char* name : {"C", "tg_TJ", "ru_RU", "en_US", "de_DE", "fa_IR", "zh_TW"})
                QTest::addRow(zoom == 1 ? "%s %s" : "%s %s at zoom %g",
                              qPrintable(testing::Windows()[p].Name), name, zoom)
                    << p << QString(name) << zoom;
}

void TestLayout::textsKeepClear()
{
    QFETCH(int, program);
    QFETCH(QString, locale);
    QFETCH(double, zoom);
    const testing::TWindowDescription& window = testing::Windows()[program];
    testing::TFakePlatform platform;
    platform.Locale = common::TLocaleSettings::Of(QLocale(locale));
    common::SetDesignZoom(zoom);
    const std::unique_ptr<QWidget> form = window.Make(platform);
    form->show();
    const auto press = [&](const QString& name) {
        if (name.isEmpty()) return;
        if (auto* b = form->findChild<QAbstractButton*>(name); b && b->isVisible()) b->click();
    };

    QRandomGenerator random(qHash(locale));
    const long long readings = testing::EnvNumber("LAYOUT_READINGS", 150);
    QStringList faults;
    const auto look = [&](const char* state) {
        for (const QString& fault : testing::LayoutFaults(form.get(), window.Touching))
            if (faults.size() < 20)
                faults << QString("%1, %2 %3: %4")
                              .arg(state, platform.Locale.DateText(platform.Now().date()),
                                   platform.Locale.TimeText(platform.Now().time()), fault);
    };
    for (long long n = 0; n < readings && faults.size() < 20; ++n) {
        platform.Clock = RandomReading(random);
        press(window.Continue);
        press(window.Task);
        look("task");
        press(window.Check);
        look("checked");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
