/*
 * Tests the About window and the artwork, fonts and icon built into the program as resources.
 * Window checks build a real VersionAbout and look its labels up by object name. The resource
 * checks are driven by data rows: some rows are written by hand, others come from scanning the
 * sources below src/, so an image newly named there gets a row of its own without a change here.
 */
#include "SourceTree.h"
#include "TestRegistry.h"
#include "services/ForgeResources.h"

#include "app/VersionAbout.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {
// Every ":/image/..." resource the sources name, in quotes or inside a style sheet url().
QStringList imagesNamedInSources()
{
    // A set, because the same image may be named in several files and would otherwise give several
    // rows with one tag.
    QSet<QString> names;
    // At least one character must follow the prefix, so a bare ":/image/" that code joins with a
    // name at run time yields no row. Such names have to be listed by hand in
    // namedArtworkIsBuiltIn_data.
    const QRegularExpression quoted("\":/image/([^\"]+)\"");
    const QRegularExpression url("url\\(:/image/([^)]+)\\)");
    ForEachSourceFile({"*.cpp", "*.h"}, [&](const QString &, const QString &code) {
        for (const QRegularExpression &re : {quoted, url}) {
            auto m = re.globalMatch(code);
            while (m.hasNext())
                names << m.next().captured(1);
        }
    });
    // Set order can differ from run to run; sorting keeps the rows in a fixed order.
    QStringList out = names.values();
    out.sort();
    return out;
}
} // namespace

class TestAboutAndResources : public QObject
{
    Q_OBJECT
private slots:
    void aboutShowsNameAndVersion()
    {
        VersionAbout about;
        QCOMPARE(about.windowTitle(), QString("About"));
        QVERIFY(about.parent() == nullptr);
        QVERIFY(!about.windowIcon().isNull());
        QCOMPARE(about.size(), QSize(220, 160));
        // With CustomizeWindowHint the default title bar buttons are off, so the close button
        // needs its own flag and the minimize button must stay absent.
        QVERIFY(about.windowFlags() & Qt::CustomizeWindowHint);
        QVERIFY(about.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(about.windowFlags() & Qt::WindowMinimizeButtonHint));
        // The version stands in both labels, so a new version number changes this expected text
        // and the next one.
        QCOMPARE(about.findChild<QLabel *>("ProgramTitle")->text(), QString("VN48 Forge Board V1.2.00"));
        QCOMPARE(about.findChild<QLabel *>("ProgramVersion")->text(), QString("V1.2.00"));
        const QPixmap logo = about.findChild<QLabel *>("Logo")->pixmap(Qt::ReturnByValue);
        QVERIFY(!logo.isNull());
        QVERIFY(logo.width() <= 150 && logo.height() <= 150);
        // Together with the upper bound this pins a logo fitted into 150 x 150: one side reaches
        // 150 and the other may be shorter, so 150 x 90 passes and 120 x 90 does not.
        QVERIFY(logo.width() == 150 || logo.height() == 150);
        for (QLabel *label : about.findChildren<QLabel *>()) {
            QCOMPARE(label->font().family(), QString("Arial"));
            QCOMPARE(label->font().pointSize(), 10);
        }
    }

    // The windows share one reading of the icon file, with the same sizes as a reading of their own.
    void windowsShareOneReadingOfTheIcon()
    {
        const QIcon own(QString::fromLatin1(ForgeResources::AppIconPath));
        QVERIFY(!own.availableSizes().isEmpty());
        QCOMPARE(ForgeResources::AppIcon().availableSizes(), own.availableSizes());
        QCOMPARE(ForgeResources::AppIcon().pixmap(32).toImage(), own.pixmap(32).toImage());
        VersionAbout about;
        // Copies of one QIcon share a cache key, while an icon read separately from the same file
        // gets another. Equal keys therefore prove sharing, which equal pixels would not.
        QCOMPARE(about.windowIcon().cacheKey(), ForgeResources::AppIcon().cacheKey());
    }

    // A font of the program's files registered from its bytes in place names the families a
    // registration of the file itself names; what is no font registers neither way.
    void fontsRegisterInPlaceAsFromTheirFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isFont");
        QTest::newRow("pin marks") << ":/image/vn4_point Regular.ttf" << true;
        QTest::newRow("logo") << ":/image/VN48 Logo.ttf" << true;
        QTest::newRow("arrows") << ":/image/downArrowRegular.ttf" << true;
        QTest::newRow("picture") << ":/image/danger32.png" << false;
    }
    void fontsRegisterInPlaceAsFromTheirFiles()
    {
        QFETCH(QString, path);
        QFETCH(bool, isFont);
        const int inPlace = ForgeResources::AddFont(path);
        const int fromFile = QFontDatabase::addApplicationFont(path);
        // A failed registration gives a negative id, so the picture row expects both ways to fail.
        QCOMPARE(inPlace >= 0, isFont);
        QCOMPARE(fromFile >= 0, isFont);
        if (!isFont)
            return;
        // Each registration has an id of its own, so the families are asked for under both ids and
        // compared by name.
        const QStringList families = QFontDatabase::applicationFontFamilies(inPlace);
        QVERIFY(!families.isEmpty());
        QCOMPARE(families, QFontDatabase::applicationFontFamilies(fromFile));
        QVERIFY(QFontDatabase().families().contains(families.first()));
    }

    // Artwork the windows, the kit and start-up name by their resource names.
    void namedArtworkIsBuiltIn_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList named = {"VarnexIcon", "VarnexIcon.ico", "Varnex_log.png", "Logo_1.png",
                                   "icon_down_white.png", "icon_right_white.png", "downArrow4.png",
                                   "downArrow2.png", "icon_down_gray.png", "download.png",
                                   // named by the pages and the report, drawn ahead of them
                                   "check_un.png", "checked.png", "checkun_disable.png", "checked_disable.png",
                                   "btn_down_slider_hover.png", "btn_right_slider_hover.png", "down-arrow.png",
                                   "right-arrow.png", "icon_paramInfo_enable.png", "icon_paramInfo_disable.png",
                                   "varnex.png", "pagefooter.png"};
        // The two loops use different tag prefixes, so a name found both in this list and in the
        // sources still makes two distinct rows.
        for (const QString &name : named)
            QTest::newRow(qPrintable("named " + name)) << name;
        for (const QString &name : imagesNamedInSources())
            QTest::newRow(qPrintable("source " + name)) << name;
    }
    void namedArtworkIsBuiltIn()
    {
        QFETCH(QString, name);
        const QString path = ":/image/" + name;
        // Existence is checked for every kind of file; the branches below add a check that suits
        // the suffix.
        QVERIFY2(QFile::exists(path), qPrintable(path));
        if (name.endsWith(".qm")) {
            QVERIFY(QFileInfo(path).size() > 0);
        } else if (name.endsWith(".ttf")) {
            // The font has to register, since a file that merely exists could still be unusable.
            QVERIFY(QFontDatabase::addApplicationFont(path) != -1);
        } else if (!name.endsWith(".svg")) {
            // Everything else must decode as an image, names without a suffix included. An .svg is
            // checked for existence alone.
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
        }
    }
};

FORGE_TEST_CLASS(TestAboutAndResources)
#include "tst_AboutAndResources.moc"
