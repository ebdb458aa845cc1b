#include "TestRegistry.h"
#include "output/PackageManager.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// The package manager of this version: it says that packages cannot be managed yet and closes.
class TestPackageManager : public QObject
{
    Q_OBJECT
private slots:
    void saysWhatItCannotDoAndCloses()
    {
        PackageManager dialog;
        auto *note = dialog.findChild<QLabel *>("PackageManagerNote");
        QVERIFY(note);
        QVERIFY(note->text().contains("cannot"));
        auto *close = dialog.findChild<QPushButton *>("PackageManagerClose");
        QVERIFY(close);
        dialog.show();
        QVERIFY(close->isVisible());
        close->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

FORGE_TEST_CLASS(TestPackageManager)
#include "tst_PackageManager.moc"
