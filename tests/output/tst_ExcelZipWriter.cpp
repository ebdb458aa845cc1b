#include "PackFixtures.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "output/report/GenerateReport.h"
#include "output/packages/PackArchive.h"
#include "output/packages/ZipLibrary.h"
#include "output/report/XlsxLibrary.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <dlfcn.h>

// libxlsxwriter packs the workbook through minizip's zip* functions. Another library in the
// process that exports functions of the same names (a zip library carrying its own copy) takes
// them over, and the Excel pin list then crashes inside the writer. Firmware packs are read with
// libzip, whose zip_* functions live beside them. Both libraries are opened on first use.
class TestExcelZipWriter : public QObject
{
    Q_OBJECT
private slots:
    void workbookWriterGetsMinizipsZipFunctions_data()
    {
        QTest::addColumn<QByteArray>("symbol");
        QTest::newRow("zipOpen") << QByteArray("zipOpen");
        QTest::newRow("zipOpenNewFileInZip4_64") << QByteArray("zipOpenNewFileInZip4_64");
        QTest::newRow("zipWriteInFileInZip") << QByteArray("zipWriteInFileInZip");
        QTest::newRow("zipClose") << QByteArray("zipClose");
    }
    void workbookWriterGetsMinizipsZipFunctions()
    {
        QFETCH(QByteArray, symbol);
        QString missing;
        QVERIFY2(XlsxLibrary::Get(&missing), qPrintable(missing));
        void *writer = dlopen(XlsxLibrary::Soname, RTLD_LAZY | RTLD_NOLOAD);
        QVERIFY(writer);
        void *minizip = dlopen("libminizip.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!minizip) {
            dlclose(writer);
            QSKIP("the workbook writer does not use a shared minizip here");
        }
        void *own = dlsym(minizip, symbol.constData());
        // The writer's calls go to the process's own names first, then to its libraries'.
        void *bound = dlsym(RTLD_DEFAULT, symbol.constData());
        if (!bound)
            bound = dlsym(writer, symbol.constData());
        dlclose(minizip);
        dlclose(writer);
        QVERIFY(own);
        Dl_info info{};
        QVERIFY(dladdr(bound, &info));
        QVERIFY2(bound == own, qPrintable(QString("%1 comes from %2")
                                              .arg(QString(symbol), QFileInfo(info.dli_fname).fileName())));
    }

    // A library opened on first use fails as a whole, with the reason, when it or one of the
    // functions asked for is missing.
    void onDemandLibraryNamesWhatIsMissing_data()
    {
        QTest::addColumn<QByteArray>("soname");
        QTest::addColumn<QByteArray>("symbol");
        QTest::addColumn<QString>("reason");
        QTest::newRow("present") << QByteArray(ZipLibrary::Soname) << QByteArray("zip_open") << QString();
        QTest::newRow("no library") << QByteArray("libforge-absent.so.9") << QByteArray("zip_open")
                                    << QString("libforge-absent.so.9 could not be loaded");
        QTest::newRow("no function") << QByteArray(ZipLibrary::Soname) << QByteArray("zip_absent_function")
                                     << QString("zip_absent_function is missing");
    }
    void onDemandLibraryNamesWhatIsMissing()
    {
        QFETCH(QByteArray, soname);
        QFETCH(QByteArray, symbol);
        QFETCH(QString, reason);
        OnDemandLibrary library(soname.constData());
        void (*function)() = nullptr;
        library.Resolve(function, symbol.constData());
        QCOMPARE(library.ok(), reason.isEmpty());
        QCOMPARE(function != nullptr, reason.isEmpty());
        QVERIFY2(library.error().startsWith(reason), qPrintable(library.error()));
    }

    // One process unpacks a firmware pack and then writes the Excel pin list, which opens as
    // a workbook.
    void unpacksAPackAndWritesAWorkbook()
    {
        QTemporaryDir dir;
        const QString zip = PackFixtures::MakePackZip(dir.path());
        QVERIFY(!zip.isEmpty());
        PackArchive pack(zip);
        QVERIFY(pack.open());
        QVERIFY(pack.extractTo(dir.filePath("repo/FB_VN48C536E_539/VN48C536E_539_Firmware_Library_V2.1.0")));

        RecordingMessageService messages;
        messages.paths.enqueue(dir.filePath("pins.xlsx"));
        GenerateReport report("VN48C536E", "DEV1");
        QVERIFY(report.ExportPinExcel());
        PackArchive workbook(dir.filePath("pins.xlsx"));
        QVERIFY(workbook.open());
        const QStringList entries = workbook.entryNames();
        QVERIFY(entries.contains("xl/workbook.xml"));
        QVERIFY(entries.contains("xl/worksheets/sheet1.xml"));
        QVERIFY(workbook.extractTo(dir.filePath("book")));
        QFile sheet(dir.filePath("book/xl/sharedStrings.xml"));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        QVERIFY(sheet.readAll().contains("Pins Configuration"));
    }
};

FORGE_TEST_CLASS(TestExcelZipWriter)
#include "tst_ExcelZipWriter.moc"
