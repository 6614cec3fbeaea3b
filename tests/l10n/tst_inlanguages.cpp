// The windows as a user sees them in each shipped language, English first as the yardstick:
// every text the translation has is shown translated, every text fits its field without
// running into the next, and no two entries of a menu or the console share an accelerator.
#include "console/Prefs.h"
#include "controls/button/gxButton.h"
#include "controls/label/gxLabel.h"
#include "forms/Frame.h"
#include "forms/Language.h"
#include "global/mGlobal.h"
#include "l10n/Shipped.h"
#include "l10n/TsFile.h"
#include "main/Main.h"
#include "settings/SettingsKeys.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTranslator>
#include <memory>

namespace {

// What a widget shows as its text, and the font it is drawn in; empty for one without text.
QString shownText(const QWidget* w) {
    if (const auto* b = qobject_cast<const gxButton*>(w)) return b->Caption();
    if (const auto* l = qobject_cast<const gxLabel*>(w)) return l->Caption();
    if (const auto* f = qobject_cast<const forms::Frame*>(w)) return f->Caption();
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    return {};
}

QFont shownFont(const QWidget* w) {
    if (const auto* b = qobject_cast<const gxButton*>(w)) return b->Font();
    return w->font();
}

// The room a widget's text has: what it draws besides the text taken off its width.
int roomFor(const QWidget* w) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        // A check box's box and its gap come before the text.
        const int box = b->sizeHint().width() - b->fontMetrics().horizontalAdvance(b->text());
        return w->width() - box;
    }
    if (const auto* b = qobject_cast<const gxButton*>(w)) {
        const int icon = b->EnabledIcon().isNull() ? 0 : b->EnabledIcon().size().width() + 4;
        return w->width() - icon - 2 * (b->BorderSize() + 2);
    }
    if (qobject_cast<const forms::Frame*>(w)) return w->width() - 16;
    return w->contentsRect().width();
}

QString plain(QString text) {
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(u'&');
    return text.replace(u'\x01', u'&');
}

// What a translation turns each English text into, in any context.
QMultiHash<QString, QString> translationsOf(const QString& code) {
    QMultiHash<QString, QString> map;
    for (const TsMessage& m : readTsFile(l10n::tsPath(code)).messages)
        if (m.type.isEmpty()) map.insert(m.source, m.translation);
    return map;
}

// Marks each default of the key table it translates, whatever the language.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "Settings") != 0) return {};
        return QStringLiteral("<%1>").arg(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

class TestInLanguages : public QObject {
    Q_OBJECT

    DrivenClock clock;
    std::unique_ptr<Main> form;
    std::unique_ptr<Prefs> console;

    void build(const QString& code) {
        if (code != QLatin1String("en"))
            QVERIFY2(forms::installTranslations(QStringLiteral(QM_DIR),
                                                QStringLiteral("vandrelix-timer"), code),
                     qPrintable(l10n::qmPath(code) + " does not load"));
        mGlobal::State = {};
        form = std::make_unique<Main>(clock);
        form->Form_Load();
        console = std::make_unique<Prefs>(form.get(), [] {});
        console->Form_Load();
        console->show();
        QVERIFY(QTest::qWaitForWindowExposed(console.get()));
    }

private slots:
    void init() { fixture::removeProgramFiles(); }
    void cleanup() {
        console.reset();
        form.reset();
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        fixture::removeProgramFiles();
    }

    void nothingTranslatedShowsInEnglish_data() { l10n::addLanguageRows(); }
    void nothingTranslatedShowsInEnglish() {
        QFETCH(QString, code);
        const auto translated = translationsOf(code);
        build(code);
        QStringList shown;
        for (const QMenu* menu : form->findChildren<QMenu*>())
            for (const QAction* action : menu->actions())
                if (!action->isSeparator()) shown << action->text();
        for (const QWidget* w : console->findChildren<QWidget*>()) shown << shownText(w);
        shown << console->windowTitle();
        for (const QWidget* w : form->findChildren<QWidget*>()) shown << shownText(w);
        for (const QString& text : shown)
            QVERIFY2(!translated.contains(text) || translated.values(text).contains(text),
                     qPrintable(QStringLiteral("\"%1\" shows untranslated").arg(text)));
    }

    // The messages' defaults read translated while Timer.ini lacks them, a stored one as stored,
    // and what the program writes by itself never holds a translated default.
    void messageDefaultsShowTranslatedAndStayOutOfTimerIni() {
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        fixture::writeSettings("[Settings]\r\nPausedMessage=Coffee break\r\n");
        mGlobal::State = {};
        form = std::make_unique<Main>(clock);
        form->Form_Load();
        QCOMPARE(mGlobal::State.TimesUpMessage, QStringLiteral("<TIME'S UP!>"));
        QCOMPARE(mGlobal::State.PopMessage, QStringLiteral("<Your time has expired!>"));
        QCOMPARE(mGlobal::State.PausedMessage, QStringLiteral("Coffee break"));
        QCOMPARE(mGlobal::SettingsFile.GetKey(settings::keys::Message1),
                 QStringLiteral("<Wrap up, please>"));
        // Defaults that are not texts stay as they are.
        QCOMPARE(mGlobal::SettingsFile.GetKey(settings::keys::SetTime), QStringLiteral("0:15:00"));
        form->close();  // the program saves its place as it ends
        QCoreApplication::removeTranslator(&marking);
        QFile ini(fixture::programFile(QStringLiteral("Timer.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray written = ini.readAll();
        QVERIFY2(written.contains("Left=") && !written.contains('<') &&
                     !written.contains("TimesUpMessage"),
                 written.constData());
    }

    void textsFitTheirFields_data() { l10n::addLanguageRows(true); }
    void textsFitTheirFields() {
        QFETCH(QString, code);
        build(code);
        QList<QWidget*> widgets = console->findChildren<QWidget*>();
        for (QWidget* w : form->findChildren<QWidget*>())
            if (qobject_cast<gxButton*>(w)) widgets << w;  // the strip's buttons
        for (const QWidget* w : widgets) {
            const QString text = plain(shownText(w));
            if (text.trimmed().isEmpty() || !w->isVisibleTo(w->window())) continue;
            const QFontMetrics metrics(shownFont(w));
            const QString what =
                QStringLiteral("\"%1\" (%2)").arg(text, w->metaObject()->className());
            const auto* label = qobject_cast<const QLabel*>(w);
            if (label && label->wordWrap()) {
                QVERIFY2(label->heightForWidth(w->width()) <= w->height(),
                         qPrintable(what + " wraps below its field"));
            } else {
                // A pixel over is the last glyph's bearing, which the English texts show too.
                for (const QString& line : text.split(u'\n'))
                    QVERIFY2(metrics.horizontalAdvance(line) <= roomFor(w) + 1,
                             qPrintable(QStringLiteral("%1 needs %2 px, has %3")
                                            .arg(what)
                                            .arg(metrics.horizontalAdvance(line))
                                            .arg(roomFor(w))));
            }
            const QWidget* parent = w->parentWidget();
            // The strip's buttons stand out of their row, and the banner's words overlap, as
            // drawn; each only has to fit.
            if (w->window() != console.get() || qobject_cast<const gxLabel*>(parent)) continue;
            QVERIFY2(parent->rect().contains(w->geometry()),
                     qPrintable(what + " reaches out of its frame"));
            // Where the text itself stands: a label may be wider than its words.
            QRect inked = w->geometry();
            if (label && !label->wordWrap()) {
                const int advance = metrics.horizontalAdvance(text);
                if (label->alignment() & Qt::AlignRight)
                    inked.setLeft(inked.right() - advance);
                else if (label->alignment() & Qt::AlignHCenter)
                    inked =
                        QRect(inked.center().x() - advance / 2, inked.y(), advance, inked.height());
                else
                    inked.setWidth(advance);
            } else if (qobject_cast<const QAbstractButton*>(w)) {
                inked.setWidth(std::min(w->width(), w->sizeHint().width()));
            }
            inked.setRight(inked.right() - 1);  // the last glyph's bearing, as above
            for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != w && other->isVisibleTo(w->window()) &&
                    !other->geometry().contains(w->geometry()))
                    QVERIFY2(!other->geometry().intersects(inked),
                             qPrintable(QStringLiteral("%1 runs into the %2 \"%3\"")
                                            .arg(what, other->metaObject()->className(),
                                                 shownText(other))));
        }
        // A menu wider than the screen would be cut.
        for (const QMenu* menu : form->findChildren<QMenu*>())
            QVERIFY(menu->sizeHint().width() <= form->screen()->availableGeometry().width() / 2);
    }

    void acceleratorsStayApart_data() { l10n::addLanguageRows(true); }
    void acceleratorsStayApart() {
        QFETCH(QString, code);
        build(code);
        for (const QMenu* menu : form->findChildren<QMenu*>()) {
            QString used;
            for (const QAction* action : menu->actions()) {
                for (const QChar key : acceleratorsOf(action->text())) {
                    QVERIFY2(!used.contains(key),
                             qPrintable(QStringLiteral("\"%1\" in \"%2\" takes %3 again")
                                            .arg(action->text(), menu->title(), key)));
                    used += key;
                }
            }
        }
        QString used;
        for (const QWidget* w : console->findChildren<QWidget*>()) {
            for (const QChar key : acceleratorsOf(shownText(w))) {
                QVERIFY2(
                    !used.contains(key),
                    qPrintable(QStringLiteral("\"%1\" takes %2 again").arg(shownText(w), key)));
                used += key;
            }
        }
    }
};

QObject* newTestInLanguages() {
    return new TestInLanguages;
}

#include "tst_inlanguages.moc"
