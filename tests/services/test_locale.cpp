/*
 * Checks which language a LocaleManager takes from a Settings file and a system locale name, and
 * what follows when the language is switched, applied without saving, or asked for in one text
 * only. Each test builds a Settings on the same path, hands it to a LocaleManager, and reads the
 * outcome both from the manager and from application-wide state: Locale, Translations and the
 * layout direction. That state can outlive a test, so each one builds its own manager with a known
 * system name before checking anything. Saving is judged by the file itself or by a second
 * Settings reading it.
 */
#include "core/Locale.h"
#include "services/LocaleManager.h"
#include "services/Settings.h"
#include "services/Translations.h"

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// Counts the events that make widgets re-translate themselves.
class LanguageChangeCounter : public QObject {
public:
    int count = 0;
    // Installed on the application object, it sees events before their receivers do. Returning
    // false lets them travel on, so counting changes nothing.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++count;
        return false;
    }
};
} // namespace

class TestLocale : public QObject {
    Q_OBJECT
private:
    QTemporaryDir _dir;
    QString path() const { return _dir.filePath(u"settings.cfg"_s); }

private Q_SLOTS:
    // Qt Test runs this before each test and each data row, so no row starts with the language an
    // earlier one saved.
    void init() { QFile::remove(path()); }
    void start_up_choice_is_applied_without_saving_data();
    void start_up_choice_is_applied_without_saving();
    void arabic_mirrors_the_whole_application();
    void unknown_language_becomes_english_and_is_saved();
    void same_language_announces_but_writes_nothing();
    void apply_without_save_leaves_the_choice_open();
    void translate_in_leaves_the_current_language_alone();
};

void TestLocale::start_up_choice_is_applied_without_saving_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("expected");
    QTest::newRow("turkish system") << QString() << u"tr_TR"_s << u"tr"_s;
    QTest::newRow("french system") << QString() << u"fr_FR"_s << u"en"_s;
    QTest::newRow("arabic system, bare code") << QString() << u"ar"_s << u"ar"_s;
    QTest::newRow("C locale") << QString() << u"C"_s << u"en"_s;
    QTest::newRow("saved arabic beats a french system") << u"ar"_s << u"fr_FR"_s << u"ar"_s;
    QTest::newRow("saved english beats a turkish system") << u"en"_s << u"tr_TR"_s << u"en"_s;
    // The order is saved, then system, then English, and an unsupported code is passed over: "de"
    // is skipped and tr_TR gives "tr".
    QTest::newRow("unsupported saved, turkish system") << u"de"_s << u"tr_TR"_s << u"tr"_s;
}

void TestLocale::start_up_choice_is_applied_without_saving()
{
    QFETCH(QString, saved);
    QFETCH(QString, system);
    QFETCH(QString, expected);
    if (!saved.isEmpty()) {
        Settings before(path());
        before.set_value(Settings::LANGUAGE, saved);
    }
    // "absent" tells a missing file from an empty one, so even creating an empty file at start-up
    // would fail the comparison below.
    const QByteArray file_before = [&] {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("absent");
    }();
    Settings settings(path());
    // The spy has to exist before the manager, because the language is applied while the manager
    // is being constructed.
    QSignalSpy saved_spy(&settings, &Settings::changed);
    LocaleManager locale(settings, system);
    QCOMPARE(locale.current(), expected);
    QCOMPARE(Locale::current(), expected);
    QCOMPARE(Translations::installed(), expected);
    QCOMPARE(QGuiApplication::layoutDirection(), expected == u"ar"_s ? Qt::RightToLeft : Qt::LeftToRight);
    QCOMPARE(saved_spy.count(), 0);
    // An unsupported saved code stays as it was: in the "de" row Turkish is applied, yet the
    // setting still reads "de".
    QCOMPARE(settings.language(), saved);
    const QByteArray file_after = [&] {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("absent");
    }();
    QCOMPARE(file_after, file_before);
}

void TestLocale::arabic_mirrors_the_whole_application()
{
    Settings settings(path());
    LocaleManager locale(settings, u"en_GB"_s);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    locale.set_language(u"ar"_s);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QVERIFY(Locale::is_rtl());
    QCOMPARE(Translations::text(u"MENU_SHOP"_s), Translations::lookup(u"MENU_SHOP"_s, u"ar"_s));
    locale.set_language(u"tr"_s);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(Translations::text(u"MENU_SHOP"_s), Translations::lookup(u"MENU_SHOP"_s, u"tr"_s));
    QCOMPARE(settings.language(), u"tr"_s);
}

void TestLocale::unknown_language_becomes_english_and_is_saved()
{
    Settings settings(path());
    // Starting in Turkish tells a fall back to English apart from a call that is merely ignored,
    // which would leave "tr".
    LocaleManager locale(settings, u"tr_TR"_s);
    QSignalSpy changed(&locale, &LocaleManager::language_changed);
    locale.set_language(u"xx"_s);
    QCOMPARE(locale.current(), u"en"_s);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].toString(), u"en"_s);
    Settings reread(path());
    QCOMPARE(reread.language(), u"en"_s);
}

void TestLocale::same_language_announces_but_writes_nothing()
{
    {
        Settings before(path());
        before.set_value(Settings::LANGUAGE, u"tr"_s);
    }
    Settings settings(path());
    LocaleManager locale(settings, u"en_US"_s);
    QCOMPARE(locale.current(), u"tr"_s);
    QSignalSpy announced(&locale, &LocaleManager::language_changed);
    QSignalSpy written(&settings, &Settings::changed);
    QFile::remove(path()); // a write would bring the file back
    locale.set_language(u"tr"_s);
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced[0][0].toString(), u"tr"_s);
    QCOMPARE(written.count(), 0);
    QVERIFY(!QFile::exists(path()));
}

void TestLocale::apply_without_save_leaves_the_choice_open()
{
    Settings settings(path());
    LocaleManager locale(settings, u"en"_s);
    QSignalSpy announced(&locale, &LocaleManager::language_changed);
    // The second argument turns saving off: the language is switched and announced, but the
    // settings still count as having no chosen language.
    locale.apply(u"ar"_s, false);
    QCOMPARE(locale.current(), u"ar"_s);
    QCOMPARE(announced.count(), 1);
    QVERIFY(!settings.has_chosen_language());
    QVERIFY(!QFile::exists(path()));
}

void TestLocale::translate_in_leaves_the_current_language_alone()
{
    Settings settings(path());
    LocaleManager locale(settings, u"en_US"_s);
    const QString english = Translations::text(u"LANG_PICK_TITLE"_s);
    QSignalSpy announced(&locale, &LocaleManager::language_changed);
    LanguageChangeCounter counter;
    // Installed after the manager is built, so events from applying the start-up language are not
    // counted.
    qApp->installEventFilter(&counter);

    const QString arabic = locale.translate_in(u"LANG_PICK_TITLE"_s, u"ar"_s);
    const QString turkish = locale.translate_in(u"LANG_PICK_TITLE"_s, u"tr"_s);
    qApp->removeEventFilter(&counter);

    QCOMPARE(arabic, Translations::lookup(u"LANG_PICK_TITLE"_s, u"ar"_s));
    QCOMPARE(turkish, Translations::lookup(u"LANG_PICK_TITLE"_s, u"tr"_s));
    // Without three distinct texts, the later check that the English one is still current would
    // prove nothing.
    QVERIFY(arabic != english && turkish != english && arabic != turkish);
    QCOMPARE(Translations::text(u"LANG_PICK_TITLE"_s), english);
    QCOMPARE(locale.current(), u"en"_s);
    QCOMPARE(Translations::installed(), u"en"_s);
    QCOMPARE(announced.count(), 0);
    QCOMPARE(counter.count, 0);
    QCOMPARE(locale.translate_in(u"LANG_PICK_TITLE"_s, u"fr"_s), english);
}

QTEST_MAIN(TestLocale)
#include "test_locale.moc"
