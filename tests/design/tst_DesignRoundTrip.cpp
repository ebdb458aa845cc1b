#include "DesignFixtures.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "design/DesignFileReader.h"
#include "design/DesignFileWriter.h"
#include "app/FormConfiguration.h"
#include "output/project/ProjectSetting.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "design/DevicePinInfo.h"

#include <QTest>

#include <memory>

namespace {

// The pages of one open design, as stand-ins, in the window's order.
struct StandInDesign {
    // The pages are given the address of this list. It is declared before them and so destroyed
    // after them; moving a StandInDesign would leave them with the address of the old one.
    QStringList log;
    std::vector<std::unique_ptr<RecordingPage>> peripherals, middleware, dma;
    std::unique_ptr<RecordingPage> nvic, gpio, clock, project;
    // Pins belong to no page. The writer gets this list as an argument of its own, and the reader
    // fills it through the pins loader.
    QList<MCUPinsBaseInfo> pins;

    StandInDesign()
    {
        // The tests address pages by position, so the order matters: peripherals[0] is ADC1 and
        // peripherals[2] is SYSTEM.
        for (const char *name : {"ADC1", "ADC2", "SYSTEM", "USART1"})
            peripherals.emplace_back(new RecordingPage(name, &log));
        for (const char *name : {"USB_DEVICE", "FREERTOS"})
            middleware.emplace_back(new RecordingPage(name, &log));
        dma.emplace_back(new RecordingPage("DMA1", &log));
        nvic.reset(new RecordingPage("NVIC", &log));
        gpio.reset(new RecordingPage("GPIO", &log));
        clock.reset(new RecordingPage("ClockConfiguration", &log));
        project.reset(new RecordingPage("ProjectInfomation", &log));
        // The device's pins as design initialisation makes them: nothing assigned.
        pins = {MakePin("VDD", {"VDD"}, {}, true), MakePin("PA9", {"GPIO_Output", "USART1_TX", "TMR1_CH2"}),
                MakePin("PA10", {"USART1_RX", "TMR1_CH3"}), MakePin("PA0", {"ADC1_IN0", "ADC2_IN0"}),
                MakePin("PB6", {"I2C1_SCL"}, {}, false, false)};
    }

    // Gives the 4 + 2 + 1 list pages and the 4 single ones in a fixed order, so that two designs
    // can be compared index by index. The pointers stay owned by the design.
    QList<RecordingPage *> allPages() const
    {
        QList<RecordingPage *> all;
        for (const auto &list : {&peripherals, &middleware, &dma})
            for (const auto &page : *list)
                all << page.get();
        return all << nvic.get() << gpio.get() << clock.get() << project.get();
    }

    DesignSavers savers() const
    {
        DesignSavers s;
        for (const auto &p : peripherals)
            s.peripherals << p->saver();
        for (const auto &p : middleware)
            s.middleware << p->saver();
        for (const auto &p : dma)
            s.dma << p->saver();
        s.nvic = nvic->saver();
        s.gpio = gpio->saver();
        s.clock = clock->saver();
        s.project = project->saver();
        return s;
    }

    // Not const, unlike savers(), because the pins loader writes into this object. It captures
    // this, so the design must outlive the loaders it hands out.
    DesignLoaders loaders()
    {
        DesignLoaders l;
        l.pins = [this](const QString &path) { DesignFileReader::RestorePinsFromDesign(path, &pins); };
        l.clock = clock->loader();
        for (const auto &p : dma)
            l.dma << p->loader();
        // Only the peripheral loaders travel with their page name; the middleware and DMA loaders
        // are passed in list order alone.
        for (const auto &p : peripherals)
            l.peripherals << NamedPageLoader{p->name(), p->loader()};
        for (const auto &p : middleware)
            l.middleware << p->loader();
        l.nvic = nvic->loader();
        l.gpio = gpio->loader();
        l.project = project->loader();
        return l;
    }
};

// Flattens the pins into texts such as "PA9.USART1_TX=2", with functions in state 0 included, so a
// comparison also catches an assignment that should not be there.
QStringList PinStates(const QList<MCUPinsBaseInfo> &pins)
{
    QStringList states;
    for (const MCUPinsBaseInfo &pin : pins)
        for (const PinFunctionInfo &f : pin.FunctionList)
            states << QString("%1.%2=%3").arg(pin.PinName, f.Func).arg(f.State);
    return states;
}

} // namespace

class TestDesignRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void saveCloseReopenGivesTheSameDesign()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("design/MCUList.xml", "VN48DB/MCUList.xml"));
        RecordingMessageService messages;
        const DesignChipIdentity chip{"VN48C536E", "VN48C536ECGT7", "LQFP48"};

        StandInDesign saved;
        // The angle brackets and the ampersand have to be escaped in the file and come back as
        // plain characters. The quotes in the GPIO label below test the same.
        saved.peripherals[0]->settings = {{"IN0", "true"}, {"Resolution", "12 <bits> & more"}};
        saved.peripherals[2]->settings = {{"Debug", "Serial Wire"}};
        saved.middleware[1]->settings = {{"Interface", "CMSIS_V2"}, {"Heap", "0x3000"}};
        saved.dma[0]->settings = {{"USART1_TX", "DMA1_Channel4"}};
        saved.nvic->settings = {{"PriorityGroup", "NVIC_PRIORITY_GROUP_4"}};
        saved.gpio->settings = {{"PA9", "LED \"red\""}};
        saved.clock->settings = {{"HEXT", "8000000"}, {"SYSCLK", "PLL"}};
        saved.project->settings = {{"ProjectName", "motor ctrl"}, {"ToolchainIDE", "3"}};
        // The states 1, 2 and 3 are all used, so a reader that only restored "assigned" or "not
        // assigned" would fail.
        saved.pins[1].FunctionList[1].State = 2;   // PA9 USART1_TX
        saved.pins[1].FunctionList[2].State = 2;   // PA9 TMR1_CH2, both on one pin
        saved.pins[2].FunctionList[0].State = 1;   // PA10 USART1_RX
        saved.pins[3].FunctionList[1].State = 3;   // PA0 ADC2_IN0, placed over a hand choice
        saved.pins[0].FunctionList[0].State = 1;   // fixed pin: never written
        saved.pins[4].FunctionList[0].State = 1;   // remap variant: never written

        const QString path = dir.file("design.VFBP");
        QVERIFY(DesignFileWriter::WriteDesignFile(path, chip, saved.pins, saved.savers()));

        // Close: a fresh design; reopen it from the file.
        StandInDesign reopened;
        DesignChipIdentity read;
        QVERIFY(DesignFileReader::ReadCheckedChipIdentity(path, &read));
        QCOMPARE(read.series, chip.series);
        QCOMPARE(read.device, chip.device);
        QCOMPARE(read.package, chip.package);
        // Uses the series read from the file rather than the one in chip, so the reopening depends
        // on the file alone.
        DesignFileReader::RestorePages(path, read.series, reopened.loaders());
        QVERIFY(messages.messages.isEmpty());

        const QList<RecordingPage *> before = saved.allPages(), after = reopened.allPages();
        // Pages without settings, such as ADC2 and USB_DEVICE, are compared too and must still be
        // empty after loading.
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE(after[i]->settings, before[i]->settings);

        // The fixed pin VDD and the remap variant PB6 are not written, so the fresh design keeps
        // their state 0. Every other state must match what was saved.
        QList<MCUPinsBaseInfo> expectedPins = saved.pins;
        expectedPins[0].FunctionList[0].State = 0;
        expectedPins[4].FunctionList[0].State = 0;
        QCOMPARE(PinStates(reopened.pins), PinStates(expectedPins));

        // Saving the reopened design writes the same file again.
        const QString again = dir.file("again.VFBP");
        QVERIFY(DesignFileWriter::WriteDesignFile(again, read, reopened.pins, reopened.savers()));
        QCOMPARE(ReadText(again), ReadText(path));
    }

    // Through the window: every element its pages write (a peripheral, a middleware, DMA, NVIC,
    // GPIO, clock, pins and project) comes back from the file and is written back unchanged.
    void windowWritesBackEveryElementItRead()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        QVERIFY(dir.addFixture("design/dev1/MCUList.xml", "VN48DB/MCUList.xml"));
        RecordingMessageService messages;
        const QString file = dir.file("every_element.VFBP");
        // The fixture has @DIR@ where the temporary directory belongs, a path known only at run
        // time. It is filled in before writing, so original is exactly the text the window must
        // produce later.
        const QString original =
            ReadText(DesignFixture("dev1/every_element.VFBP")).replace("@DIR@", dir.path());
        QVERIFY(WriteText(file, original.toUtf8()));

        FormConfiguration w;
        QVERIFY(w.OpenDesign(file, false));
        // These checks show that the design really reached the pages and pins; otherwise an
        // unchanged file could also mean that nothing was loaded.
        QCOMPARE(w.m_midPages.size(), 1);
        QCOMPARE(w.m_midPages.first()->GetName(), QString("FREERTOS"));
        QCOMPARE(w.m_projectSetting->ToolchainIndex, 4);
        QVERIFY(AnyPinAssigned(w.m_devicePinInfo->pinsList));
        // Saves over the file that was opened, so the comparison below reads what the window wrote
        // and not the fixture text.
        w.SaveProject_Action_Triggered();
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(messages.dialogs.isEmpty());
        QCOMPARE(ReadText(file), original);

        // Closed and opened again, in the same window, it is still the same design.
        messages.answers.enqueue(QMessageBox::No);
        messages.paths.enqueue(file);
        // The answer No and the path have to be queued before this call, because the action runs
        // without a user to supply them.
        w.OpenProject_Action_Triggered();
        // The project name follows the file name, so every_element becomes again, and that is the
        // only difference allowed. The expected text is made from a copy, since QString::replace
        // changes its object.
        QVERIFY(w.WriteDesignFile(dir.file("again.VFBP")));
        // Saved under another name, it is that file's project.
        QCOMPARE(ReadText(dir.file("again.VFBP")),
                 QString(original).replace("<ProjectName>every_element<", "<ProjectName>again<"));
    }
};

FORGE_TEST_CLASS(TestDesignRoundTrip)
#include "tst_DesignRoundTrip.moc"
