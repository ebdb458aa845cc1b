#include "TestDoubles.h"
#include "TestRegistry.h"
#include "WindowSteps.h"

#include "app/FormConfiguration.h"
#include "chipdb/UiLanguage.h"
#include "design/DevicePinInfo.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pinview/ChipView.h"
#include "pinview/CustomPinAction.h"
#include "pinview/PinQGraphicsRectItem.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTranslator>

namespace {

struct Session {
    Session(const QString &device, const QString &package)
    {
        w.StartNewDesign(&translator, "VN48C536E", device, package);
    }
    IP_ModeAndConfiguration *page(const QString &name) const { return windowsteps::Page(w, name); }
    bool assign(const QString &pin, const QString &signal)
    {
        int number = -1;
        for (const MCUPinsBaseInfo &p : w.m_devicePinInfo->pinsList)
            if (p.PinName == pin)
                number = p.PinNum;
        PinQGraphicsRectItem *item = w.m_chipView->FindPinRectItem(number);
        CustomPinAction *action = item ? item->FindAction(pin, signal) : nullptr;
        if (!action)
            return false;
        action->trigger();
        return true;
    }
    // Pins taken by hand and by modes chosen on pages, the same on both packages.
    bool takeSomePins()
    {
        if (!assign("PA9", "USART1_TX") || !assign("PB13", "GPIO_Output") || !assign("PA5", "GPIO_Input"))
            return false;
        ProComboBox *spi = page("SPI1") ? page("SPI1")->ModeComboBox("Mode") : nullptr;
        ProComboBox *i2c = page("I2C1") ? page("I2C1")->ModeComboBox("I2C") : nullptr;
        if (!spi || !i2c || spi->count() < 2 || i2c->count() < 2)
            return false;
        spi->setCurrentIndex(1);
        i2c->setCurrentIndex(1);
        return true;
    }

    // The same pins freed again, by hand and by the pages.
    bool freeThem()
    {
        page("SPI1")->ModeComboBox("Mode")->setCurrentIndex(0);
        page("I2C1")->ModeComboBox("I2C")->setCurrentIndex(0);
        return assign("PA9", "Reset_State") && assign("PB13", "Reset_State") && assign("PA5", "Reset_State");
    }

    TempProgramDir dir{TempProgramDir::WithShippedDatabase};
    RecordingMessageService messages;
    QTranslator translator;
    FormConfiguration w;
};

QString Flat(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char('|'));
}

// What every page answers about every option on the present pins: each page first follows the
// pins as it does when selected, then every selector shows its options' availability and looks.
QString AvailabilityTable(const FormConfiguration &w)
{
    for (IP_ModeAndConfiguration *page : w.m_ipPages) {
        page->RefreshSignalAvailability(w.m_devicePinInfo);
        page->RefreshComboItemAvailability(w.m_devicePinInfo);
        page->RefreshCheckBoxAvailability(w.m_devicePinInfo);
    }
    QStringList lines;
    for (const IP_ModeAndConfiguration *page : w.m_ipPages) {
        const QString name = page->GetInstanceName();
        QString available;
        for (const ModeSignal &signal : page->ReferenceSignals())
            available += signal.Available ? QLatin1Char('1') : QLatin1Char('0');
        lines << name + " signals " + available;
        for (const ProComboBox *box : page->GetComboBoxList()) {
            lines << name + " / " + box->Name + QString(" enabled=%1 current=%2").arg(box->isEnabled()).arg(box->currentIndex());
            for (int i = 1; i < box->count(); ++i)
                lines << QString("  %1 %2 %3").arg(box->itemText(i)).arg(box->IsItemAvailable(i))
                             .arg(Flat(box->itemData(i, Qt::ToolTipRole).toString()));
        }
        for (const ProCheckBox *box : page->GetCheckBoxList())
            lines << name + " [] " + box->Name
                         + QString(" checked=%1 enabled=%2 %3").arg(box->isChecked()).arg(box->isEnabled()).arg(Flat(box->toolTip()));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString Expected(const QString &name)
{
    QFile file(QStringLiteral(FORGE_TEST_DATA_DIR "/pages/availability/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// On a difference the table is left in the temporary folder to be compared line by line.
bool SameTable(const QString &actual, const QString &name)
{
    if (actual == Expected(name))
        return true;
    QFile file(QDir::temp().filePath(QStringLiteral("availability-") + name));
    if (file.open(QIODevice::WriteOnly))
        file.write(actual.toUtf8());
    qWarning("the table differs; it was written to %s", qPrintable(file.fileName()));
    return false;
}

} // namespace

// Every page's answer on its options (available, and why not) for every mode, on a 48- and a
// 100-pin package, before and after pins are taken, against the recorded answers of the plain
// per-pin scans; and the same answers after the pins are freed, the design reset or reopened.
class TestModeOptionAvailability : public QObject
{
    Q_OBJECT
private slots:
    void init() { SetUiLanguageFlag(0); }
    void cleanup() { SetUiLanguageFlag(1); }

    void everyPageAnswersAsThePlainScan_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("package");
        QTest::newRow("48 pins") << "VN48C536ECBT7" << "LQFP48";
        QTest::newRow("100 pins") << "VN48C536EVGT7" << "LQFP100";
    }
    void everyPageAnswersAsThePlainScan()
    {
        QFETCH(QString, device);
        QFETCH(QString, package);
        Session s(device, package);
        const QString fresh = AvailabilityTable(s.w);
        QVERIFY(SameTable(fresh, device + "-new.txt"));
        QVERIFY(s.takeSomePins());
        const QString taken = AvailabilityTable(s.w);
        QVERIFY(taken != fresh);
        QVERIFY(SameTable(taken, device + "-taken.txt"));

        // Freed and taken again: the answers follow the pins both ways.
        QVERIFY(s.freeThem());
        QCOMPARE(AvailabilityTable(s.w), fresh);
        QVERIFY(s.takeSomePins());
        QCOMPARE(AvailabilityTable(s.w), taken);

        // Saved and opened again: the reopened pin model gives the same answers.
        const QString path = s.dir.file("availability.VFBP");
        QVERIFY(s.w.WriteDesignFile(path));
        FormConfiguration reopened;
        QVERIFY(reopened.OpenDesign(path, false));
        QCOMPARE(AvailabilityTable(reopened), taken);

        // Reset: every pin free again, the answers of a new design.
        s.messages.answers.enqueue(QMessageBox::Yes);
        s.w.AllConfigReset();
        QCOMPARE(AvailabilityTable(s.w), fresh);
    }
};

FORGE_TEST_CLASS(TestModeOptionAvailability)
#include "tst_ModeOptionAvailability.moc"
