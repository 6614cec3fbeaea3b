// Which match rules on the session bus let the timer's Changed signal through: the bus
// daemon lists every connection's rules, and the timer sends the time's changes only while
// one of them hears it.
#include "remote/BusHearers.h"

#include <QTest>

// Each row checks remote::ruleHears against one broadcast: path /Timer, the timer's interface,
// member Changed, sent from either of two names the timer holds on the bus.
class HearersTest : public QObject {
    Q_OBJECT

    const remote::BroadcastSignal changed{
        "/Timer", "org.vandrelix.Timer", "Changed", {":1.7", "org.vandrelix.Timer.f5cf8a1d"}};

private slots:
    void ruleHearsTheSignal_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("hears");
        QTest::newRow("Qt's connect, any sender")
            << "type='signal',path='/Timer',interface='org.vandrelix.Timer',member='Changed'"
            << true;
        QTest::newRow("by the unique name") << "type='signal',sender=':1.7'" << true;
        QTest::newRow("by the folder's name") << "sender='org.vandrelix.Timer.f5cf8a1d'" << true;
        QTest::newRow("another folder's timer") << "sender='org.vandrelix.Timer.0000'" << false;
        QTest::newRow("every signal") << "type='signal'" << true;
        // A rule with no keys restricts nothing, so it matches every message.
        QTest::newRow("the empty rule hears all") << "" << true;
        QTest::newRow("method calls only") << "type='method_call'" << false;
        QTest::newRow("another member") << "interface='org.vandrelix.Timer',member='Gone'" << false;
        QTest::newRow("another interface") << "interface='org.freedesktop.DBus',"
                                              "member='NameOwnerChanged'"
                                           << false;
        QTest::newRow("another path") << "path='/Other'" << false;
        QTest::newRow("path namespace above") << "path_namespace='/'" << true;
        QTest::newRow("path namespace of its own") << "path_namespace='/Timer'" << true;
        // path_namespace covers the path itself and paths below it by whole segments, so '/Tim'
        // does not cover '/Timer'.
        QTest::newRow("a path that only starts alike") << "path_namespace='/Tim'" << false;
        // The Changed broadcast has no destination, so a rule asking for one never matches it.
        QTest::newRow("to one destination") << "type='signal',destination=':1.9'" << false;
        QTest::newRow("on an argument, which may match")
            << "member='Changed',arg0='running'" << true;
        QTest::newRow("eavesdropping") << "eavesdrop='true',type='signal'" << true;
        // A comma inside quotes belongs to the value, so the interface asked for is 'a,b'.
        QTest::newRow("a comma inside quotes") << "interface='a,b'" << false;
        // Outside quotes the escaped quote joins the value, making Chan'ged, which differs from
        // Changed.
        QTest::newRow("a quote escaped outside quotes") << "member='Chan'\\''ged'" << false;
    }
    void ruleHearsTheSignal() {
        QFETCH(QString, rule);
        QFETCH(bool, hears);
        QCOMPARE(remote::ruleHears(rule, changed), hears);
    }
};

QTEST_GUILESS_MAIN(HearersTest)
#include "tst_hearers.moc"
