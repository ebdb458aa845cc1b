/*
 * Builds DesignModel from a small chip database copied into a temporary directory and compares the
 * resulting records and tables with the values that database holds. Each test gets a fresh
 * directory before it makes a model, so a test can alter the device files without touching the
 * next one. The last test fills models in three ways: in one Init call, from records read ahead
 * and then finished, and with device records and tables handed over separately. One shared
 * comparison then checks that all three end up alike.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "design/DesignModel.h"
#include "design/DesignRecordsAhead.h"
#include "design/DevicePinInfo.h"
#include "chipdb/XmlDocumentFile.h"
#include "chipdb/UiLanguage.h"

#include <QFile>
#include <QTest>
#include <QThread>

#include <memory>

// The design model built from a small chip database without a window: one device with CRM,
// GPIO, NVIC, DMA, two USARTs, an ADC and FreeRTOS.
class TestDesignModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramDir> m_dir;

private slots:
    void init()
    {
        // Set before a test builds its model. cleanup() sets the flag to 1 whatever it was
        // earlier, so code that runs after this class must not count on 0.
        SetUiLanguageFlag(0);
        m_dir = std::make_unique<TempProgramDir>();
        QVERIFY(m_dir->addFixture("configwin/VN48DB", "VN48DB"));
    }
    void cleanup()
    {
        // The models are locals of the test functions, so they are already destroyed when their
        // directory object goes.
        m_dir.reset();
        SetUiLanguageFlag(1);
    }

    void chipAndListsOfTheDevice()
    {
        DesignModel model;
        model.Init("VN48C536E", "DEV1", "LQFP");
        QCOMPARE(model.m_series, QString("VN48C536E"));
        QCOMPARE(model.m_mcuName, QString("DEV1"));
        QCOMPARE(model.m_mcuPackage, QString("LQFP"));
        QCOMPARE(model.m_mcuPid, 0x1234u);
        QVERIFY(model.m_deviceFilePath.endsWith("/VN48DB/device/VN48C536E/DEV1.xml"));
        QVERIFY(model.m_devicePinInfo);
        // CRM, GPIO, NVIC, DMA, two USARTs and the ADC make 7. FreeRTOS is counted in the
        // middleware list instead.
        QCOMPARE(model.m_peripheralList.size(), 7);
        QCOMPARE(model.m_middlewareList.size(), 1);
        QCOMPARE(model.m_gpioDescription.tagName.isEmpty(), false);
        // Pins without alternate functions (VDD) get no record.
        QCOMPARE(model.m_pinList.size(), 2);
        // List position and package pin number are separate things: index 1 holds PA1, which sits
        // on pin 3.
        QCOMPARE(model.m_pinList.at(1)->packagePinName, QString("PA1"));
        QCOMPARE(model.m_pinList.at(1)->pinNumber, 3);
    }

    void anotherDeviceReplacesEveryTable()
    {
        // The same model is filled twice on purpose. DEV1 leaves DMA, NVIC and GPIO tables behind,
        // so the empty tables below show that the second Init drops old entries even where the new
        // device brings none.
        DesignModel model;
        model.Init("VN48C536E", "DEV1", "LQFP");
        model.Init("VN48C536E", "DEV2", "LQFP");
        QCOMPARE(model.m_mcuName, QString("DEV2"));
        QCOMPARE(model.m_peripheralList.size(), 1);
        QVERIFY(model.m_dmaControllers.isEmpty());   // DEV2 lists no DMA
        QVERIFY(model.m_nvicInterrupts.isEmpty());
        QVERIFY(model.m_gpioPinTable.isEmpty());
        QCOMPARE(model.m_pinList.size(), 1);
    }

    // A device that lists no GPIO entry reads "GPIO-.xml", the name without a version.
    void systemDescriptionWithoutAnEntry()
    {
        const QString folder = m_dir->file("VN48DB/device/VN48C536E/Peripherals/");
        // QFile::copy does not overwrite an existing target, so this check also shows that the
        // fixture has no GPIO-.xml of its own. That is why DEV2 has an empty GPIO table in the
        // test before.
        QVERIFY(QFile::copy(folder + "GPIO-V1.xml", folder + "GPIO-.xml"));
        DesignModel model;
        model.Init("VN48C536E", "DEV2", "LQFP");
        QCOMPARE(model.m_gpioPinTable.size(), 1);
        QCOMPARE(model.m_gpioPinTable.first()->Name, QString("PA0"));
    }

    // The records handed on carry what the pin model holds now, not what they were built with.
    void pinRecordsReadThePinModel()
    {
        DesignModel model;
        model.Init("VN48C536E", "DEV1", "LQFP");
        // The result is a list by value, a snapshot of this moment. After the edits below
        // PinRecords() has to be called again to see them.
        QList<PinConfigRecord> records = model.PinRecords();
        QCOMPARE(records.size(), 2);
        QVERIFY(records.at(0).signalName.isEmpty() && records.at(0).userLabel.isEmpty());

        MCUPinsBaseInfo &pa0 = model.m_devicePinInfo->pinsList[0];
        // State 1 on a function makes its name the pin's signalName in the next snapshot; with
        // nothing selected, signalName was empty.
        pa0.FunctionList[0].State = 1;   // USART1_TX
        model.m_devicePinInfo->SetUserLabel("PA0", "DBG_TX");
        // This goes into m_pinList, while the signal and the label go into m_devicePinInfo.
        // PinRecords() has to merge both sources into one record.
        model.m_pinList.first()->gpioModeName = "AF";
        records = model.PinRecords();
        QCOMPARE(records.at(0).signalName, QString("USART1_TX"));
        QCOMPARE(records.at(0).userLabel, QString("DBG_TX"));
        QCOMPARE(records.at(0).pinName, QString("PA0"));
        QCOMPARE(records.at(0).gpioModeName, QString("AF"));   // the page's own fact stays
        // PA1 was not edited, so its record must not pick up the signal of PA0.
        QVERIFY(records.at(1).signalName.isEmpty());
        QVERIFY(model.m_pinList.first()->userLabel.isEmpty());   // no second home
    }

    void designTablesFromTheDescriptions()
    {
        DesignModel w;
        w.Init("VN48C536E", "DEV1", "LQFP");

        QCOMPARE(w.m_gpioPinTable.size(), 1);
        const GpioPinDescription *pin = w.m_gpioPinTable.first();
        QCOMPARE(pin->Name, QString("PA0"));
        QCOMPARE(pin->PortName, QString("GPIOA"));
        QCOMPARE(pin->GPIO_Pin, QString("GPIO_PINS_0"));
        QVERIFY(pin->GPIO_x.isEmpty());
        QCOMPARE(pin->signalList.size(), 2);
        QCOMPARE(pin->signalList.at(0).name, QString("ADC1_IN0"));
        QCOMPARE(pin->signalList.at(0).value, QString("GPIO_MUX_0"));
        // A signal entry without a name still takes its place in the list, which is why the size
        // above is 2.
        QVERIFY(pin->signalList.at(1).name.isEmpty());

        QCOMPARE(w.m_nvicInterrupts.size(), 2);   // the value without commas adds none
        const NvicInterruptInfo *tmr = w.m_nvicInterrupts.at(0);
        QCOMPARE(tmr->irqName, QString("TMR1_OVF_IRQn"));
        QCOMPARE(tmr->handlerName, QString("TMR1_OVF_IRQHandler"));
        QVERIFY(tmr->available && tmr->enableEditable && !tmr->enabled && tmr->preemptionEditable && tmr->subEditable);
        QVERIFY(!tmr->keepHandler);
        QCOMPARE(tmr->preemptionDefault, 0);
        // The empty owner between TMR1 and CRM is kept. A split that skips empty parts would give
        // two owners and fail here.
        QCOMPARE(tmr->owners, QStringList({"TMR1", "", "CRM"}));
        QCOMPARE(tmr->displayName, QString("Timer 1 overflow"));
        const NvicInterruptInfo *usart = w.m_nvicInterrupts.at(1);
        // The counterpart of the timer interrupt: this one is enabled from the start and its
        // enable setting cannot be edited.
        QVERIFY(usart->available && !usart->enableEditable && usart->enabled && !usart->subEditable);
        QVERIFY(usart->keepHandler);
        QCOMPARE(usart->preemptionPriority, 5);
        QCOMPARE(usart->subDefault, 3);
    }

    void dmaRequestList()
    {
        DesignModel w;
        w.Init("VN48C536E", "DEV1", "LQFP");
        // One controller record carries two channel counts, and its channel options run over both:
        // 7 + 5 = 12.
        QCOMPARE(w.m_dmaControllers.size(), 1);
        const DMAControllerInfo *dma = w.m_dmaControllers.first();
        QCOMPARE(dma->firstChannelCount, 7);
        QCOMPARE(dma->secondChannelCount, 5);
        QCOMPARE(dma->channelOptions.size(), 12);
        QCOMPARE(dma->channelOptions.first()->displayName, QString("DMA1 Channel 1"));
        QCOMPARE(dma->channelOptions.first()->placements.size(), 2);   // MEMTOMEM and USART1_TX

        const QList<DMARequest *> &requests = dma->requests;
        int memToMem = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const DMARequest *r : requests)
            memToMem += r->Name == "MEMTOMEM";
        QCOMPARE(memToMem, 12);
        QCOMPARE(requests.size(), 14);
        // The 14 requests come in a fixed order: 11 MEMTOMEM entries without placements at 0 to
        // 10, USART1_TX at 11, the described MEMTOMEM at 12 and the generator at 13. With the
        // described one, MEMTOMEM appears 12 times, as often as there are channels.
        for (int i = 0; i < 11; ++i) {
            QCOMPARE(requests.at(i)->Name, QString("MEMTOMEM"));
            QVERIFY(requests.at(i)->placements.isEmpty());
        }
        const DMARequest *usart = requests.at(11);
        QCOMPARE(usart->Name, QString("USART1_TX"));
        QCOMPARE(usart->kind, int(DMARequest::Peripheral));
        QCOMPARE(usart->state, int(DMARequest::NotAvailable));
        // The instance is USART2 although the request is named USART1_TX, so it must not be
        // derived from the name.
        QCOMPARE(usart->instance, QString("USART2"));
        QCOMPARE(usart->placements.size(), 2);   // channel 1 of DMA1 and of DMA2
        QCOMPARE(usart->placements.first().target, QString("DMA1_Channel1"));
        QCOMPARE(usart->placements.first().expression, QString("USART1"));
        // The second value has no display text but keeps an empty string at its index.
        QCOMPARE(usart->options.at(1).displayValues, QStringList({"Peripheral to memory", ""}));
        QCOMPARE(usart->options.at(1).defaultValue, QString("P2M"));
        QCOMPARE(usart->parameters.size(), 2);
        QVERIFY(usart->parameters.at(1).CurrentValue.isEmpty());
        QCOMPARE(usart->parameters.at(1).ModeTag, QString("DMA_Base"));
        QCOMPARE(requests.at(12)->placements.size(), 12);   // the one read from the description
        const DMARequest *generator = requests.at(13);
        QCOMPARE(generator->kind, int(DMARequest::Generator));
        QCOMPARE(generator->controller, QString("DMA2"));
        QCOMPARE(generator->state, int(DMARequest::Available));
    }

    // Built in two steps with the records read on another thread (as a window builds a design),
    // the model holds what Init builds, and a description named outside the database is
    // reported once, from the thread that finishes, not from the reading one.
    void recordsReadOnAnotherThread()
    {
        const QString devicePath = m_dir->file("VN48DB/device/VN48C536E/DEV1.xml");
        QFile file(devicePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray device = file.readAll();
        file.close();
        const QByteArray usart2 = "InstanceName=\"USART2\" Name=\"USART\" GroupName=\"Connectivity\" Version=\"V1\"";
        // Replacing text that does not occur would leave the file unchanged without an error, and
        // the test would then wait for a message that has no cause.
        QVERIFY(device.contains(usart2));
        // The version is part of a description's file name, as in GPIO-V1.xml, so "../x" leads out
        // of the folder. The replacement works on a copy because QByteArray::replace changes its
        // object.
        device.replace(usart2, QByteArray(usart2).replace("\"V1\"", "\"../x\""));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(device);
        // Closing flushes the changed text, so the models below read the complete file.
        file.close();

        // Has to exist before the first Init, whose message it must record. Its count runs on
        // through the test: 1 after Init, 2 after the two-step build, 3 after the build in halves.
        RecordingMessageService messages;
        DesignModel once;
        once.Init("VN48C536E", "DEV1", "LQFP");
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(messages.texts().first().contains("USART2: \"../x\""));

        // Read ahead on a thread of its own, into a model that held another device's records:
        // those leave with the reading (the sanitizer build sees each freed once).
        DesignModel twoSteps;
        twoSteps.InitRecords("VN48C536E", "DEV2", "LQFP");
        {
            DesignRecordsAhead reading("VN48C536E", "DEV1", "LQFP");
            QVERIFY(reading.IsFor("VN48C536E", "DEV1", "LQFP"));
            QVERIFY(!reading.IsFor("VN48C536E", "DEV2", "LQFP"));
            // The reading object is destroyed at the end of this block, before FinishInit() runs,
            // so the model has to hold the records by itself from here on.
            reading.MoveInto(&twoSteps);
        }
        QCOMPARE(twoSteps.m_mcuName, QString("DEV1"));
        QCOMPARE(twoSteps.m_deviceFilePath, once.m_deviceFilePath);
        // Still only the message from Init: moving the records reports nothing, and the finding
        // waits for FinishInit().
        QCOMPARE(messages.messages.size(), 1);
        twoSteps.FinishInit();
        QCOMPARE(messages.messages.size(), 2);
        QCOMPARE(messages.texts().at(1), messages.texts().at(0));
        QCOMPARE(messages.threads, (QList<QThread *>{QThread::currentThread(), QThread::currentThread()}));

        SameRecords(twoSteps, once);
        // A failed QCOMPARE inside SameRecords returns only from that helper, so the failure has
        // to be asked for here to stop the test.
        if (QTest::currentTestFailed())
            return;

        // In halves, as a window takes them: the device's own records first (no table yet), the
        // tables read by the thread that reads the pages' descriptions ahead.
        DesignModel halves;
        {
            XmlReadScope operation;
            DesignRecordsAhead reading("VN48C536E", "DEV1", "LQFP");
            reading.MoveDeviceInto(&halves);
            QCOMPARE(halves.m_mcuName, QString("DEV1"));
            QCOMPARE(halves.m_pinList.size(), once.m_pinList.size());
            // The pins arrive with the device half, but the interrupt and DMA tables do not. They
            // come with MoveInto().
            QVERIFY(halves.m_nvicInterrupts.isEmpty() && halves.m_dmaControllers.isEmpty());
            // FinishInit() runs here while the tables are still outstanding and is given their
            // reading. The tables are moved in afterwards.
            halves.FinishInit(reading.SystemTablesReading());
            reading.MoveInto(&halves);
            // Given once: a second call changes nothing.
            reading.MoveInto(&halves);
        }
        QCOMPARE(messages.messages.size(), 3);
        SameRecords(halves, once);
    }

private:
    // What the reading ahead gave is what Init builds.
    static void SameRecords(const DesignModel &read, const DesignModel &once)
    {
        QCOMPARE(read.m_mcuPid, once.m_mcuPid);
        // Reduces each item to "instance/version", so an instance that points to another
        // description version counts as a difference.
        auto names = [](const QList<IPListItem> &list) {
            QStringList out;
            for (const IPListItem &item : list)
                out << item.InstanceName + '/' + item.Version;
            return out;
        };
        QCOMPARE(names(read.m_peripheralList), names(once.m_peripheralList));
        QCOMPARE(names(read.m_middlewareList), names(once.m_middlewareList));
        QCOMPARE(read.m_gpioDescription.tagName, once.m_gpioDescription.tagName);
        // The sizes are compared before the loop because a mismatch returns at once, which keeps
        // at(i) within both lists.
        QCOMPARE(read.m_pinList.size(), once.m_pinList.size());
        for (int i = 0; i < once.m_pinList.size(); ++i)
            QCOMPARE(read.m_pinList.at(i)->packagePinName, once.m_pinList.at(i)->packagePinName);
        QCOMPARE(read.m_nvicInterrupts.size(), once.m_nvicInterrupts.size());
        for (int i = 0; i < once.m_nvicInterrupts.size(); ++i)
            QCOMPARE(read.m_nvicInterrupts.at(i)->irqName, once.m_nvicInterrupts.at(i)->irqName);
        QCOMPARE(read.m_dmaControllers.size(), once.m_dmaControllers.size());
        // first() needs a controller in both lists, and equal sizes alone would also let two empty
        // lists through. Use this helper only for a device with DMA, such as DEV1.
        QCOMPARE(read.m_dmaControllers.first()->requests.size(), once.m_dmaControllers.first()->requests.size());
        QCOMPARE(read.m_gpioPinTable.size(), once.m_gpioPinTable.size());
        QCOMPARE(read.m_devicePinInfo->pinsList.size(), once.m_devicePinInfo->pinsList.size());
    }
};

FORGE_TEST_CLASS(TestDesignModel)
#include "tst_DesignModel.moc"
