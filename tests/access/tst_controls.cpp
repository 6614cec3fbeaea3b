// The two custom controls as assistive technology sees them: the button a push button
// named by its caption, whose Press clicks it; the label static text, or a link whose Press
// follows it.
#include "controls/button/gxButton.h"
#include "controls/label/gxLabel.h"
#include "forms/MessageBox.h"
#include "forms/Shell.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

void press(QObject* object) {
    accessible(object)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

}  // namespace

class ControlsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    gxButton* button = nullptr;
    gxLabel* label = nullptr;
    QStringList opened;

private slots:
    void init() {
        window = std::make_unique<QWidget>();
        window->resize(200, 100);
        button = new gxButton(window.get());
        button->InitNew();
        button->setGeometry(10, 10, 80, 24);
        label = new gxLabel(window.get());
        label->InitNew();
        label->setGeometry(100, 10, 90, 24);
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        opened.clear();
        forms::setShellOpener([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
    }
    void cleanup() {
        window.reset();
        forms::setShellOpener({});
    }

    // Named as drawn, every "&" dropped; the key after the first is its shortcut.
    void buttonNameAndKey_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("access key first") << "&Save"
                                          << "Save"
                                          << "Alt+S";
        QTest::newRow("access key inside") << "Sa&ve"
                                           << "Save"
                                           << "Alt+V";
        QTest::newRow("none") << "GO!"
                              << "GO!" << QString();
        QTest::newRow("marker last") << "Exit&"
                                     << "Exit" << QString();
    }
    void buttonNameAndKey() {
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QFETCH(QString, key);
        button->setCaption(caption);
        QAccessibleInterface* iface = accessible(button);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::PushButton);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->text(QAccessible::Accelerator), key);
        QAccessibleActionInterface* actions = iface->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 key.isEmpty() ? QStringList() : QStringList(key));
        // The key told is the one that clicks.
        if (key.isEmpty()) return;
        QSignalSpy clicks(button, &gxButton::Click);
        QTest::keyClick(window.get(), key.back().toLower().toLatin1(), Qt::AltModifier);
        QCOMPARE(clicks.count(), 1);
    }

    // Press clicks an enabled button once, from the event loop, and a disabled one never;
    // the button's own Enabled is what the state tells.
    void buttonPress() {
        QSignalSpy clicks(button, &gxButton::Click);
        press(button);
        QTRY_COMPARE(clicks.count(), 1);
        QVERIFY(button->hasFocus());  // taken first, as a click takes it
        QVERIFY(accessible(button)->state().focused);
        QVERIFY(!accessible(button)->state().disabled);

        button->setEnabled(false);
        QVERIFY(accessible(button)->state().disabled);
        QVERIFY(button->isEnabled());  // the widget itself stays enabled
        press(button);
        QCoreApplication::processEvents();
        QCOMPARE(clicks.count(), 1);
    }

    // A tool tip from a settings file is told as the plain text it is, not in the markup
    // that shows it.
    void toolTipsArePlain() {
        const QString tip = "a <b>bold</b> & plain tip";
        button->setToolTipText(tip);
        label->setToolTipText(tip);
        QCOMPARE(accessible(button)->text(QAccessible::Description), tip);
        QCOMPARE(accessible(label)->text(QAccessible::Description), tip);
    }

    void labelIsText() {
        label->setCaption(" 0:15:00 ");
        QAccessibleInterface* iface = accessible(label);
        QCOMPARE(iface->role(), QAccessible::StaticText);
        QCOMPARE(iface->text(QAccessible::Name), "0:15:00");
        QVERIFY(!iface->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        QVERIFY(!iface->state().linked);
        label->setCaption("TIME'S UP!");
        QCOMPARE(iface->text(QAccessible::Name), "TIME'S UP!");
    }

    // Press goes where a click goes: GoToURL may rewrite the address or cancel, then the
    // shell opens it.
    void linkPress_data() {
        QTest::addColumn<QString>("rewrite");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("followed") << QString() << false << QStringList("https://example.org/");
        QTest::newRow("rewritten")
            << "mailto:a@example.org" << false << QStringList("mailto:a@example.org");
        QTest::newRow("cancelled") << QString() << true << QStringList();
    }
    void linkPress() {
        QFETCH(QString, rewrite);
        QFETCH(bool, cancel);
        QFETCH(QStringList, expected);
        label->setCaption("Visit My Website");
        label->setHyperlink(true);
        label->setHyperlinkURL("https://example.org/");
        QAccessibleInterface* iface = accessible(label);
        QCOMPARE(iface->role(), QAccessible::Link);
        QCOMPARE(iface->text(QAccessible::Name), "Visit My Website");
        QCOMPARE(iface->text(QAccessible::Description), "https://example.org/");
        QVERIFY(iface->state().linked);

        QStringList asked;
        connect(label, &gxLabel::GoToURL, this, [&](QString& URL, bool& Cancel) {
            asked << URL;
            if (!rewrite.isEmpty()) URL = rewrite;
            Cancel = cancel;
        });
        press(label);
        QTRY_COMPARE(asked, QStringList("https://example.org/"));
        QCoreApplication::processEvents();
        QCOMPARE(opened, expected);
    }
};

QObject* newControlsTest() {
    return new ControlsTest;
}

#include "tst_controls.moc"
