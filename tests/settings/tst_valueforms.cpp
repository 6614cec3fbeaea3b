/*
 * Table-driven QTest cases for the settings text forms: clock times, signed offsets, truth values,
 * single and double numbers, 32- and 16-bit integers, and the signal keys' colour, flash moment
 * and strip size. Each _data slot lists input rows, and its paired slot fetches those columns by
 * name and compares the parser's or formatter's result. Parsers return std::optional, and orNone
 * folds that into one qint64, so accepted values and rejections share a single column. Round-trip
 * slots feed a formatter's output back into its parser. One slot swaps both the Qt and the C
 * locale to German around its calls.
 */
#include <QLocale>
#include <QTest>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>

#include "settings/SignalForms.h"
#include "settings/ValueForms.h"

using namespace settings;

namespace {
// Rows carry "no value" as this, since QTest columns cannot hold an empty optional.
constexpr int kNone = std::numeric_limits<int>::min();
// Widens an integral or bool optional to qint64 so one QCOMPARE covers both outcomes: parseTruth's
// true becomes 1, and an empty result becomes kNone.
template <typename T>
qint64 orNone(const std::optional<T>& v) {
    return v ? qint64(*v) : qint64(kNone);
}
}  // namespace

class TestValueForms : public QObject {
    Q_OBJECT

private slots:
    // Expected text is the clock time of the second within its day, with the hour unpadded and
    // minutes and seconds in two digits: 36309 = 10*3600 + 5*60 + 9 gives 10:05:09.
    void formatTime_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("midnight") << qint64(0) << "0:00:00";
        QTest::newRow("default set time") << qint64(900) << "0:15:00";
        QTest::newRow("two-digit hour") << qint64(10 * 3600 + 5 * 60 + 9) << "10:05:09";
        QTest::newRow("last second") << qint64(86399) << "23:59:59";
        // Negative and over-a-day inputs wrap into the day rather than fail, so -1 is read as
        // 86399 seconds into the previous day.
        QTest::newRow("one before midnight wraps") << qint64(-1) << "23:59:59";
        QTest::newRow("a day later wraps") << qint64(86400 + 61) << "0:01:01";
        // -3*86400 - 3600 = -262800, and adding four days (345600) leaves 82800, which is 23
        // hours; the wrap must work for more than one day below zero.
        QTest::newRow("far below") << qint64(-3 * 86400 - 3600) << "23:00:00";
    }
    void formatTime() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(settings::formatTime(seconds), text);
    }

    // Positive offsets get an explicit +, negatives a -, and zero no sign at all. The magnitude is
    // printed as formatTime prints it, so -3723 = 1 h 2 min 3 s gives -1:02:03.
    void formatSignedTime_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("over") << qint64(90) << "+0:01:30";
        QTest::newRow("under") << qint64(-45) << "-0:00:45";
        QTest::newRow("on time") << qint64(0) << "0:00:00";
        QTest::newRow("hours under") << qint64(-3723) << "-1:02:03";
    }
    void formatSignedTime() {
        QFETCH(qint64, seconds);
        QFETCH(QString, expected);
        QCOMPARE(settings::formatSignedTime(seconds), expected);
    }

    // Accepted forms are h:nn:ss and h:nn, with blanks only around the whole text. The hour may
    // carry a leading zero, but minutes and seconds take exactly two digits. kNone marks rows that
    // must be rejected.
    void parseTime_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("seconds");
        QTest::newRow("h:nn:ss") << "0:15:00" << 900;
        QTest::newRow("padded hour") << "09:05:01" << 9 * 3600 + 5 * 60 + 1;
        QTest::newRow("last second") << "23:59:59" << 86399;
        // With two fields the second one is minutes: 1:30 is 1*3600 + 30*60 = 5400.
        QTest::newRow("h:nn") << "1:30" << 5400;
        QTest::newRow("blanks around") << " \t0:01:00  " << 60;
        // Each field is range-checked, so these three rows reject one past the last hour, minute
        // or second instead of carrying it over.
        QTest::newRow("hour 24") << "24:00:00" << kNone;
        QTest::newRow("minute 60") << "0:60:00" << kNone;
        QTest::newRow("second 60") << "0:00:60" << kNone;
        QTest::newRow("empty") << "" << kNone;
        QTest::newRow("word") << "abc" << kNone;
        QTest::newRow("hour only") << "5" << kNone;
        QTest::newRow("four fields") << "1:2:3:4" << kNone;
        QTest::newRow("empty field") << "1::00" << kNone;
        QTest::newRow("trailing colon") << "1:00:" << kNone;
        QTest::newRow("negative") << "-1:00:00" << kNone;
        QTest::newRow("three digits") << "0:015:00" << kNone;
        QTest::newRow("blank inside") << "0: 15:00" << kNone;
        QTest::newRow("suffix") << "0:15:00 PM" << kNone;
    }
    void parseTime() {
        QFETCH(QString, text);
        QFETCH(int, seconds);
        QCOMPARE(orNone(settings::parseTime(text)), qint64(seconds));
    }

    // Every second of the day must survive formatTime followed by parseTime. QFAIL names the text
    // that failed, so one bad second is reported by its clock time rather than hidden inside the
    // loop.
    void timeRoundTripsEverySecondOfTheDay() {
        for (int t = 0; t < kSecondsPerDay; ++t) {
            const std::optional<int> back = settings::parseTime(settings::formatTime(t));
            if (!back || *back != t) QFAIL(qPrintable(settings::formatTime(t)));
        }
    }

    // Words match True or False case-insensitively. Other text is read as a number, with zero
    // giving false and any other value true, as the 2, -1 and 0.5 rows show. Other words such as
    // yes or no, and mixes of number and word, are rejected.
    void parseTruth_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("True") << "True" << 1;
        QTest::newRow("lower true") << "true" << 1;
        QTest::newRow("upper FALSE") << "FALSE" << 0;
        QTest::newRow("mixed fAlSe") << "fAlSe" << 0;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("zero point zero") << "0.0" << 0;
        QTest::newRow("two") << "2" << 1;
        QTest::newRow("minus one") << "-1" << 1;
        QTest::newRow("fraction") << "0.5" << 1;
        QTest::newRow("blanks") << "  True " << 1;
        QTest::newRow("no") << "no" << kNone;
        QTest::newRow("yes") << "yes" << kNone;
        QTest::newRow("empty") << "" << kNone;
        QTest::newRow("Truer") << "Truer" << kNone;
        QTest::newRow("number and word") << "1x" << kNone;
    }
    void parseTruth() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(orNone(settings::parseTruth(text)), qint64(value));
    }

    void truthRoundTrip() {
        // formatTruth writes capitalised words, and parseTruth must read them back to the same
        // bool.
        QCOMPARE(formatTruth(true), QStringLiteral("True"));
        QCOMPARE(formatTruth(false), QStringLiteral("False"));
        QCOMPARE(settings::parseTruth(formatTruth(true)), std::optional<bool>(true));
        QCOMPARE(settings::parseTruth(formatTruth(false)), std::optional<bool>(false));
    }

    // isSingle and isDouble say whether parseSingle and parseDouble accept the text. value is
    // checked only for a parser that accepts, so the 0.0 in fully rejected rows is never compared.
    void parseNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isSingle");  // a single-precision value exists
        QTest::addColumn<bool>("isDouble");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << "1500" << true << true << 1500.0;
        QTest::newRow("fraction") << "-2.5" << true << true << -2.5;
        QTest::newRow("plus sign") << "+7" << true << true << 7.0;
        QTest::newRow("leading point") << ".5" << true << true << 0.5;
        QTest::newRow("exponent") << "1e3" << true << true << 1000.0;
        QTest::newRow("blanks") << " 450 " << true << true << 450.0;
        // 1e39 fits in a double but exceeds the float range, so only parseSingle rejects it; 1e999
        // exceeds both ranges.
        QTest::newRow("too big for single") << "1e39" << false << true << 1e39;
        QTest::newRow("too big for both") << "1e999" << false << false << 0.0;
        // A decimal comma, hex, inf, nan and a dangling exponent are all refused, so only plain
        // decimal notation with a point is read.
        QTest::newRow("comma decimal") << "1,5" << false << false << 0.0;
        QTest::newRow("word") << "abc" << false << false << 0.0;
        QTest::newRow("empty") << "" << false << false << 0.0;
        QTest::newRow("sign only") << "-" << false << false << 0.0;
        QTest::newRow("point only") << "." << false << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << false << 0.0;
        QTest::newRow("hex") << "0x10" << false << false << 0.0;
        QTest::newRow("inf") << "inf" << false << false << 0.0;
        QTest::newRow("nan") << "nan" << false << false << 0.0;
        QTest::newRow("bare exponent") << "1e" << false << false << 0.0;
    }
    void parseNumbers() {
        QFETCH(QString, text);
        QFETCH(bool, isSingle);
        QFETCH(bool, isDouble);
        QFETCH(double, value);
        const std::optional<float> s = parseSingle(text);
        const std::optional<double> d = parseDouble(text);
        QCOMPARE(s.has_value(), isSingle);
        QCOMPARE(d.has_value(), isDouble);
        // The single result is compared with float(value), the row's double narrowed to float, not
        // with the double itself.
        if (isSingle) QCOMPARE(*s, float(value));
        if (isDouble) QCOMPARE(*d, value);
    }

    void formatNumbersInTheCLocale_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("single");
        QTest::addColumn<QString>("dbl");
        QTest::newRow("whole twips") << 1500.0 << "1500"
                                     << "1500";
        QTest::newRow("zero") << 0.0 << "0"
                              << "0";
        QTest::newRow("negative half") << -2.5 << "-2.5"
                                       << "-2.5";
        QTest::newRow("tenth") << 0.1 << "0.1"
                               << "0.1";
    }
    void formatNumbersInTheCLocale() {
        QFETCH(double, value);
        QFETCH(QString, single);
        QFETCH(QString, dbl);
        // A user locale with a decimal comma must not leak into the file.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The pointer setlocale returns may be overwritten by the next setlocale call, so the name
        // is copied into a string before switching; a null result falls back to "C".
        const char* cLocale = std::setlocale(LC_ALL, nullptr);
        const std::string saved = cLocale ? cLocale : "C";
        // If the system has no de_DE.UTF-8 locale, this call fails and the C locale stays
        // unchanged, so only the Qt default then carries the comma.
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        const QString s = formatSingle(float(value));
        const QString d = formatDouble(value);
        // The parser is checked under the same locales: 2.5 written with a point must still read
        // as 2.5.
        const std::optional<double> back = parseDouble(QStringLiteral("2.5"));
        // Both locales are restored before any QCOMPARE. A failing comparison returns from the
        // slot, and without this order it would leave the German locale in force for later tests.
        std::setlocale(LC_ALL, saved.c_str());
        QLocale::setDefault(before);
        QCOMPARE(s, single);
        QCOMPARE(d, dbl);
        QCOMPARE(back, std::optional<double>(2.5));
    }

    // Values are compared with memcmp on their bytes, so -0.0 must keep its sign and each value
    // must come back bit for bit, not merely compare equal. The lists span tiny and huge
    // magnitudes and fractions with no short decimal form.
    void numbersRoundTrip() {
        const double doubles[] = {
            0.1, 1.0 / 3, -123456.789, 1e-300, 4.9e-324, 1.7e308, 9007199254740993.0, -0.0, 450.0};
        for (double d : doubles) {
            const std::optional<double> back = parseDouble(formatDouble(d));
            QVERIFY2(back && std::memcmp(&*back, &d, sizeof d) == 0, qPrintable(formatDouble(d)));
        }
        const float singles[] = {0.1f, 1.0f / 3, -1500.5f, 16777217.0f, 3.4e38f, 1.4e-45f, 7.0f};
        for (float f : singles) {
            const std::optional<float> back = parseSingle(formatSingle(f));
            QVERIFY2(back && std::memcmp(&*back, &f, sizeof f) == 0, qPrintable(formatSingle(f)));
        }
    }

    // Both integer parsers accept decimal text and round halves to the even neighbour before
    // checking the range: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2, while 2.51 is past the half
    // and gives 3.
    void parseIntegers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("int32");
        QTest::addColumn<qint64>("int16");
        QTest::newRow("2.5 to even") << "2.5" << qint64(2) << qint64(2);
        QTest::newRow("3.5 to even") << "3.5" << qint64(4) << qint64(4);
        QTest::newRow("-2.5 to even") << "-2.5" << qint64(-2) << qint64(-2);
        QTest::newRow("2.51 up") << "2.51" << qint64(3) << qint64(3);
        QTest::newRow("whole") << "300" << qint64(300) << qint64(300);
        QTest::newRow("int16 top") << "32767" << qint64(32767) << qint64(32767);
        // 32767.5 rounds to the even 32768, one past the int16 top, so parseInt16 rejects it while
        // parseInt32 accepts it.
        QTest::newRow("int16 over by rounding") << "32767.5" << qint64(32768) << qint64(kNone);
        // -32768.5 rounds to the even -32768, which is exactly the int16 bottom, so it is
        // accepted.
        QTest::newRow("int16 bottom by rounding") << "-32768.5" << qint64(-32768) << qint64(-32768);
        QTest::newRow("int32 top") << "2147483647" << qint64(2147483647) << qint64(kNone);
        QTest::newRow("int32 over") << "2147483648" << qint64(kNone) << qint64(kNone);
        // 2147483647.5 rounds to 2147483648, past the int32 top, so it is the rounding, not the
        // digits as written, that pushes it out of range.
        QTest::newRow("int32 over by rounding") << "2147483647.5" << qint64(kNone) << qint64(kNone);
        QTest::newRow("int32 bottom") << "-2147483648" << qint64(-2147483648LL) << qint64(kNone);
        QTest::newRow("word") << "abc" << qint64(kNone) << qint64(kNone);
    }
    void parseIntegers() {
        QFETCH(QString, text);
        QFETCH(qint64, int32);
        QFETCH(qint64, int16);
        QCOMPARE(orNone(parseInt32(text)), int32);
        QCOMPARE(orNone(parseInt16(text)), int16);
    }

    void integersRoundTrip() {
        for (qint64 i : {qint64(-2147483648LL), qint64(-32768), qint64(-1), qint64(0), qint64(1500),
                         qint64(32767), qint64(2147483647)}) {
            QCOMPARE(orNone(parseInt32(QString::number(i))), i);
            // parseInt16 is only asked about values inside its range; the int32 extremes are left
            // to parseInt32.
            if (i >= -32768 && i <= 32767) QCOMPARE(orNone(parseInt16(QString::number(i))), i);
        }
    }

    // The signals' keys: a colour as #RRGGBB, when to flash, and the strip's size. Each reads
    // its own words alone, and "-" below stands for no value.
    void signalForms_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("flashAt");
        QTest::addColumn<QString>("stripScale");
        QTest::newRow("amber") << "#FFB000"
                               << "#FFB000"
                               << "-"
                               << "-";
        // Colours are trimmed and come back as upper-case hex.
        QTest::newRow("lower case, blanks around") << " #ffb000 "
                                                   << "#FFB000"
                                                   << "-"
                                                   << "-";
        QTest::newRow("five digits") << "#FFB00"
                                     << "-"
                                     << "-"
                                     << "-";
        QTest::newRow("no hash") << "FFB000"
                                 << "-"
                                 << "-"
                                 << "-";
        QTest::newRow("not hexadecimal") << "#GGB000"
                                         << "-"
                                         << "-"
                                         << "-";
        QTest::newRow("a colour's name") << "red"
                                         << "-"
                                         << "-"
                                         << "-";
        QTest::newRow("never") << "never"
                               << "-"
                               << "Never"
                               << "-";
        QTest::newRow("zero") << "Zero"
                              << "-"
                              << "Zero"
                              << "-";
        // Flash words are trimmed and matched case-insensitively; the two-word "Over time" row
        // shows that no blank is allowed inside the word.
        QTest::newRow("over time") << " OVERTIME "
                                   << "-"
                                   << "Overtime"
                                   << "-";
        QTest::newRow("over time, two words") << "Over time"
                                              << "-"
                                              << "-"
                                              << "-";
        QTest::newRow("one") << "1"
                             << "-"
                             << "-"
                             << "1";
        QTest::newRow("one and a half") << "1.5"
                                        << "-"
                                        << "-"
                                        << "1.5";
        // The strip size is printed back with formatDouble, so 2.0 is shown as 2.
        QTest::newRow("two, with a point") << "2.0"
                                           << "-"
                                           << "-"
                                           << "2";
        QTest::newRow("three") << "3"
                               << "-"
                               << "-"
                               << "3";
        // 2.5 parses as a number yet is refused, so the strip size is limited to a set of values
        // rather than a range.
        QTest::newRow("a size not offered") << "2.5"
                                            << "-"
                                            << "-"
                                            << "-";
        QTest::newRow("a percentage") << "150 %"
                                      << "-"
                                      << "-"
                                      << "-";
        QTest::newRow("empty") << ""
                               << "-"
                               << "-"
                               << "-";
    }
    // All three parsers see the same text, and in these rows at most one accepts it. Each result
    // is formatted back, or shown as "-" when empty, for comparison with its column.
    void signalForms() {
        QFETCH(QString, text);
        QFETCH(QString, colour);
        QFETCH(QString, flashAt);
        QFETCH(QString, stripScale);
        const auto rgb = parseColour(text);
        const auto moment = parseFlashAt(text);
        const auto scale = parseStripScale(text);
        QCOMPARE(rgb ? formatColour(*rgb) : "-", colour);
        QCOMPARE(moment ? formatFlashAt(*moment) : "-", flashAt);
        QCOMPARE(scale ? formatDouble(*scale) : "-", stripScale);
    }
};

// The file has no test main of its own; this factory hands a new suite object to its caller, which
// then owns it.
QObject* newTestValueForms() {
    return new TestValueForms;
}

#include "tst_valueforms.moc"
