/*
 * Data-driven Qt Test cases for the benchmark's arithmetic: percentiles, per-second lags, how far
 * the page trails the window, repaint counting and the ratio as shown. Each _data slot lists
 * hand-worked inputs in nanoseconds with the expected results, and the slot of the same name
 * fetches the columns and compares against them. QTEST_APPLESS_MAIN runs everything without a
 * QApplication.
 */
#include "Stats.h"

#include <QTest>

#include <cmath>
#include <optional>

using namespace bench;

class tst_bench_stats : public QObject {
    Q_OBJECT
private slots:
    void percentile_data() {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("expected");
        // Sorted, the values are 1, 2, 3 and 4, and the middle two give 2.5, so the function must
        // sort its own copy.
        QTest::newRow("median of an even count, unsorted")
            << std::vector<double>{4, 1, 3, 2} << 50.0 << 2.5;
        // Eleven values put the 99th percentile at rank 9.9, which is 0.9 of the way from 90 to
        // 100, giving 99.
        QTest::newRow("p99 between the top two")
            << std::vector<double>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100} << 99.0 << 99.0;
        QTest::newRow("max") << std::vector<double>{7, 3, 9} << 100.0 << 9.0;
        // No values give 0 rather than a failure.
        QTest::newRow("nothing") << std::vector<double>{} << 50.0 << 0.0;
    }
    void percentile() {
        QFETCH(std::vector<double>, values);
        QFETCH(double, p);
        QFETCH(double, expected);
        QCOMPARE(bench::percentile(values, p), expected);
    }

    void secondLags_data() {
        constexpr qint64 s = 1'000'000'000;
        QTest::addColumn<std::vector<std::int64_t>>("changes");
        QTest::addColumn<std::vector<double>>("lags");
        // The change at 101 s + 999 ms is 999 ms into its second, and the one at 102 s + 13 ms
        // gives 13.
        QTest::addColumn<int>("missing");
        // Seconds 100, 101 and 102 are observed.
        QTest::newRow("on the second, and just before the next")
            << std::vector<std::int64_t>{100 * s, 101 * s + 999'000'000, 102 * s + 13'000'000}
            << std::vector<double>{0, 999, 13} << 0;
        // 99.5 s lies before the window and 103 s at its end, so both are ignored. 100.09 s loses
        // to 100.04 s in the same second, and second 101 has no change, which makes one missing.
        QTest::newRow("only the first change of a second counts; outside ones do not")
            << std::vector<std::int64_t>{99 * s + 500'000'000, 100 * s + 40'000'000,
                                         100 * s + 90'000'000, 102 * s + 5'000'000, 103 * s}
            << std::vector<double>{40, 5} << 1;
    }
    void secondLags() {
        QFETCH(std::vector<std::int64_t>, changes);
        QFETCH(std::vector<double>, lags);
        QFETCH(int, missing);
        // All rows observe seconds 100 to 102: firstSecond 100 and three seconds.
        const SecondLags result = bench::secondLags(changes, 100, 3);
        QCOMPARE(result.lagsMs, lags);
        QCOMPARE(result.missing, missing);
    }

    // In the first row the lags are the last arrival minus the change: 9 − 4 = 5, 4 − 5 = −1 and
    // 30 − 4 = 26 ms.
    void pageLags_data() {
        constexpr qint64 s = 1'000'000'000;
        constexpr qint64 ms = 1'000'000;
        QTest::addColumn<std::vector<std::int64_t>>("changes");
        QTest::addColumn<std::vector<Arrival>>("arrivals");
        QTest::addColumn<std::vector<double>>("lags");
        // Seconds 100, 101 and 102 are observed; the last viewer's arrival counts.
        QTest::newRow("each change with its event, one sent before the repaint")
            << std::vector<std::int64_t>{100 * s + 4 * ms, 101 * s + 5 * ms, 102 * s + 4 * ms}
            << std::vector<Arrival>{{100 * s + 5 * ms, 100 * s + 9 * ms},
                                    {101 * s + 3 * ms, 101 * s + 4 * ms},
                                    {102 * s + 6 * ms, 102 * s + 30 * ms}}
            << std::vector<double>{5, -1, 26};
        // For the change at 100.004 s, the first arrivals lie 104 ms and 2 ms away, so the second
        // event wins and gives 7 − 4 = 3. At 101 s the only event is 596 ms away, over half a
        // second, and second 102 has no change.
        QTest::newRow("the nearest event; none within half a second gives nothing")
            << std::vector<std::int64_t>{100 * s + 4 * ms, 101 * s + 4 * ms}
            << std::vector<Arrival>{{99 * s + 900 * ms, 99 * s + 901 * ms},
                                    {100 * s + 6 * ms, 100 * s + 7 * ms},
                                    {101 * s + 600 * ms, 101 * s + 610 * ms}}
            << std::vector<double>{3};
    }
    void pageLags() {
        QFETCH(std::vector<std::int64_t>, changes);
        QFETCH(std::vector<Arrival>, arrivals);
        QFETCH(std::vector<double>, lags);
        QCOMPARE(bench::pageLagsMs(changes, arrivals, 100, 3), lags);
    }

    // In the first row, the rectangle at 10,0 only touches the first and the third starts 4.9 ms
    // later, so all three form one repaint. At 101 s a new one begins, and 6 ms later, beyond the
    // 5 ms gap, another: 3 in all.
    void countRepaints_data() {
        constexpr qint64 s = 1'000'000'000;
        constexpr qint64 ms = 1'000'000;
        constexpr qint64 us = 1'000;
        QTest::addColumn<std::vector<Painted>>("notifications");
        QTest::addColumn<int>("repaints");
        // Seconds 100 and 101 are counted; the gap is 5 ms.
        QTest::newRow("a repaint's rectangles side by side count once, each second's its own")
            << std::vector<Painted>{{100 * s, 0, 0, 10, 10},
                                    {100 * s + 100 * us, 10, 0, 10, 10},
                                    {100 * s + 5 * ms, 0, 10, 20, 5},
                                    {101 * s, 0, 0, 10, 10},
                                    {101 * s + 6 * ms, 10, 0, 10, 10}}
            << 3;
        // The third rectangle overlaps the first, which begins a second repaint. The fourth, at y
        // 20, overlaps nothing in that repaint and joins it.
        QTest::newRow("the same place drawn again at once is a second repaint")
            << std::vector<Painted>{{100 * s, 0, 0, 10, 10},
                                    {100 * s + 100 * us, 10, 0, 10, 10},
                                    {100 * s + 300 * us, 5, 5, 10, 10},
                                    {100 * s + 400 * us, 0, 20, 10, 10}}
            << 2;
        // The repaint begun at 99.998 s takes in 100.002 s, 4 ms later, and is not counted. 102 s
        // is the span's end, so its own repaint and the overlapping one after it fall outside.
        QTest::newRow("a repaint begun before the span, or at its end, is not counted")
            << std::vector<Painted>{{100 * s - 2 * ms, 0, 0, 10, 10},
                                    {100 * s + 2 * ms, 10, 0, 10, 10},
                                    {102 * s, 0, 0, 10, 10},
                                    {102 * s + 1 * ms, 0, 0, 10, 10}}
            << 0;
        QTest::newRow("nothing") << std::vector<Painted>{} << 0;
    }
    void countRepaints() {
        QFETCH(std::vector<Painted>, notifications);
        QFETCH(int, repaints);
        // The span counted is [100 s, 102 s) with a 5 ms gap.
        QCOMPARE(bench::countRepaints(notifications, 100 * 1'000'000'000LL, 102 * 1'000'000'000LL,
                                      5'000'000),
                 repaints);
    }

    void shownRatio_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("floor");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<std::optional<double>>("ratio");
        // 1.26 shows as 1.3 and 0.84 as 0.8, so the ratio is 1.3/0.8, not 1.26/0.84.
        QTest::newRow("of the figures as shown, not as measured")
            << 1.26 << 0.84 << 1 << std::optional<double>(1.3 / 0.8);
        QTest::newRow("whole figures") << 600.0 << 400.0 << 0 << std::optional<double>(1.5);
        QTest::newRow("a floor of zero") << 3.0 << 0.0 << 0 << std::optional<double>();
        // 0.004 at two decimals prints as 0.00, so the floor counts as zero.
        QTest::newRow("a floor that shows as zero") << 5.0 << 0.004 << 2 << std::optional<double>();
        QTest::newRow("no figure") << double(NAN) << 2.0 << 1 << std::optional<double>();
    }
    void shownRatio() {
        QFETCH(double, value);
        QFETCH(double, floor);
        QFETCH(int, decimals);
        QFETCH(std::optional<double>, ratio);
        const std::optional<double> shown = bench::shownRatio(value, floor, decimals);
        // Presence is compared first, so the value is dereferenced only when a ratio is expected.
        QCOMPARE(shown.has_value(), ratio.has_value());
        if (ratio) QCOMPARE(*shown, *ratio);
    }
};

QTEST_APPLESS_MAIN(tst_bench_stats)
#include "tst_bench_stats.moc"
