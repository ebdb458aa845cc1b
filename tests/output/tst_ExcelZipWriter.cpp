#include "TestRegistry.h"

#include <QFileInfo>
#include <QTest>
#include <dlfcn.h>

// libxlsxwriter packs the workbook through minizip's zip* functions. Another library in the
// process that exports functions of the same names (QuaZip carries its own copy) takes them
// over, and the Excel pin list then crashes inside the writer.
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
};

FORGE_TEST_CLASS(TestExcelZipWriter)
#include "tst_ExcelZipWriter.moc"
