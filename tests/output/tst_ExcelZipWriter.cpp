#include "PackFixtures.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "output/report/GenerateReport.h"
#include "output/packages/PackArchive.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <dlfcn.h>

// libxlsxwriter packs the workbook through minizip's zip* functions. Another library in the
// process that exports functions of the same names (a zip library carrying its own copy) takes
// them over, and the Excel pin list then crashes inside the writer. Firmware packs are read with
// libzip, whose zip_* functions live beside them.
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
        void *minizip = dlopen("libminizip.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!minizip)
            QSKIP("the workbook writer does not use a shared minizip here");
        void *own = dlsym(minizip, symbol.constData());
        void *bound = dlsym(RTLD_DEFAULT, symbol.constData());
        dlclose(minizip);
        QVERIFY(own);
        Dl_info info{};
        QVERIFY(dladdr(bound, &info));
        QVERIFY2(bound == own, qPrintable(QString("%1 comes from %2")
                                              .arg(QString(symbol), QFileInfo(info.dli_fname).fileName())));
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
