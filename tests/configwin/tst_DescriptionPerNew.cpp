#include "TestDoubles.h"
#include "TestRegistry.h"
#include "app/FormConfiguration.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"

#include <QFile>
#include <QTest>

namespace {
// The signals of the asynchronous mode of every USART page, as its description gives them.
QStringList UsartSignals(const FormConfiguration &w)
{
    QStringList names;
    for (const IP_ModeAndConfiguration *page : w.m_ipPages) {
        if (page->GetIPName() != QLatin1String("USART"))
            continue;
        for (const ModeSignal &signal : page->GetModeSignals("Mode", "Asynchronous"))
            names << signal.Name;
    }
    return names;
}
} // namespace

// USART1 and USART2 of the fixture device share one description file.
class TestDescriptionPerNew : public QObject
{
    Q_OBJECT
private slots:
    void pagesSharingAFileGetOneDescriptionAndTheNextNewReadsItAgain()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        const QString description = dir.file("VN48DB/device/VN48C536E/Peripherals/USART-V1.xml");
        FormConfiguration w;
        w.InitDesign("VN48C536E", "DEV1", "LQFP", nullptr, 0);
        QCOMPARE(UsartSignals(w), QStringList({"USART1_TX", "USART1_RX", "USART2_TX", "USART2_RX"}));
        w.ClearDesign();

        // Edited between two New operations: the second one reads the edit.
        QFile file(description);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        QCOMPARE(text.count("Name=\"RX\""), 2);   // the reference signal and the mode's
        text.replace("Name=\"RX\"", "Name=\"CK\"");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(text), qint64(text.size()));
        file.close();

        w.InitDesign("VN48C536E", "DEV1", "LQFP", nullptr, 0);
        QCOMPARE(UsartSignals(w), QStringList({"USART1_TX", "USART1_CK", "USART2_TX", "USART2_CK"}));
    }
};

FORGE_TEST_CLASS(TestDescriptionPerNew)

#include "tst_DescriptionPerNew.moc"
