#include "FileTree.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "WindowSteps.h"

#include "app/FormConfiguration.h"
#include "chipdb/UiLanguage.h"
#include "design/DMAControllerInfo.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "pages/system/NVIC_Configuration.h"
#include "pages/system/NVIC_Settings.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace {

// A design file edited by hand, opened and saved: the opening says one thing, which holds line;
// the file saved opens again without a word and saves to the same bytes, which saved receives.
void NamedOnceThenStable(const QString &path, const QString &line, QByteArray *saved)
{
    RecordingMessageService messages;
    QTranslator translator;
    {
        FormConfiguration w;
        w.SetTranslator(&translator);
        QVERIFY(w.OpenDesign(path, false));
        QVERIFY(w.WriteDesignFile(path));
        QCoreApplication::processEvents();
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(messages.texts().first().contains(line), qPrintable(messages.texts().first()));
        *saved = ReadFileBytes(path);
    }
    messages.messages.clear();
    FormConfiguration w;
    w.SetTranslator(&translator);
    QVERIFY(w.OpenDesign(path, false));
    QVERIFY(w.WriteDesignFile(path));
    QCoreApplication::processEvents();
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join('\n')));
    QCOMPARE(ReadFileBytes(path), *saved);
}

} // namespace

// A damaged design, once opened (and its message shown), saves as it then stands: saved, opened
// and saved again it writes the same bytes. A mode the element leaves out but the pins choose
// brings what it implies before the first save.
class TestSaveOpenSave : public QObject
{
    Q_OBJECT
private slots:
    void init() { SetUiLanguageFlag(0); }

    void damagedDesignSavesStable_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QStringList>("checks"); // "PAGE:BOX" checked in the new design
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QStringList>("values"); // "PAGE:NAME=VALUE" set in the new design, kept by every save
        const QByteArray swd = "<ModeSub name=\"SWD\" value=\"TRUE\"/>";
        const QByteArray swoOff = "<ModeSub name=\"SWO\" value=\"FALSE\"/>";
        QTest::newRow("C620 DEBUG: serial wire from its pins") << "VN48C620" << "VN48C620VCT7" << QStringList{}
                                                                << swd << swoOff << QStringList{};
        QTest::newRow("C681 DEBUG: serial wire from its pins") << "VN48C681" << "VN48C681VGT7" << QStringList{}
                                                                << swd << swoOff << QStringList{};
        QTest::newRow("C574 ADC1: IN0 from its pins")
            << "VN48C574" << "VN48C574VET7" << QStringList{"ADC1:IN0", "ADC1:IN1"}
            << QByteArray("<ModeSub name=\"IN0\" value=\"TRUE\"/>") << QByteArray() << QStringList{};
        // Its only mode entry lost: the pins bring IN0 back, and the element's settings stay.
        QTest::newRow("C574 ADC1: IN0 alone, its sequence kept")
            << "VN48C574" << "VN48C574VET7" << QStringList{"ADC1:IN0"}
            << QByteArray("<ModeSub name=\"IN0\" value=\"TRUE\"/>") << QByteArray()
            << QStringList{"ADC1:SequenceMode=TRUE", "ADC1:NbrOfOrdinarySequence=2",
                           "ADC1:SamplingTime_OrdinarySequence_2=ADC_SAMPLETIME_7_5"};
    }
    void damagedDesignSavesStable()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QStringList, checks);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QStringList, values);
        windowsteps::NewDesignWindow made(qPrintable(series), qPrintable(device), "LQFP100");
        for (const QString &check : checks)
            made.check(check.section(':', 0, 0), check.section(':', 1));
        QList<QByteArray> kept;
        for (const QString &value : values) {
            const QString name = value.section(':', 1).section('=', 0, 0);
            const QString setting = value.section('=', 1);
            IP_ModeAndConfiguration *page = made.page(value.section(':', 0, 0));
            QVERIFY(page && page->ParamPanel());
            page->ParamPanel()->ApplySavedParams({{name, setting}});
            kept.append(QString("<ParametersSub name=\"%1\" value=\"%2\"/>").arg(name, setting).toUtf8());
        }
        const QString path = made.dir.file("damaged.VFBP");
        QVERIFY(made.w.WriteDesignFile(path));
        QByteArray text = ReadFileBytes(path);
        QVERIFY2(text.contains(from), text.constData());
        text.replace(from, to);
        QVERIFY(WriteFileBytes(path, text));

        RecordingMessageService messages;
        QTranslator translator;
        QByteArray first;
        {
            FormConfiguration w;
            w.SetTranslator(&translator);
            QVERIFY(w.OpenDesign(path, false));
            QVERIFY(w.WriteDesignFile(path));
            first = ReadFileBytes(path);
        }
        // What the pins chose is saved with all it implies.
        QVERIFY2(first.contains(from), first.constData());
        for (const QByteArray &setting : qAsConst(kept))
            QVERIFY2(first.contains(setting), setting.constData());
        FormConfiguration w;
        w.SetTranslator(&translator);
        QVERIFY(w.OpenDesign(path, false));
        QVERIFY(w.WriteDesignFile(path));
        QCOMPARE(QString::fromUtf8(ReadFileBytes(path)), QString::fromUtf8(first));
    }

    // On the C610 a timer's element without its Activated box opens activated (files written
    // before the box): the timer's interrupt row comes with it, although the file's interrupt
    // table, written while the timer was off, lacks it. Looking at every page changes nothing.
    void aTimerOpenedActivatedBringsItsInterrupt()
    {
        windowsteps::NewDesignWindow made("VN48C610", "VN48C610VCT7", "LQFP100");
        made.choose("TMR3", "Clock Source", "Internal Clock");
        QVERIFY(!made.saved("timer.VFBP").contains("TMR3_GLOBAL_IRQHandler"));
        const QString path = made.savedEdited("timer.VFBP", "<ModeSub name=\"Activated\" value=\"FALSE\"/>", "");
        QVERIFY(!path.isEmpty());

        windowsteps::OpeningWindow opening;
        FormConfiguration &w = opening.w;
        QVERIFY(w.OpenDesign(path, false));
        QVERIFY(w.WriteDesignFile(path));
        const QByteArray first = ReadFileBytes(path);
        QVERIFY2(first.contains("<ModeSub name=\"Activated\" value=\"TRUE\"/>"), first.constData());
        QVERIFY2(first.contains("<TMR3_GLOBAL_IRQHandler>"), first.constData());
        for (DesignPage *page : w.AllPages())
            w.GetSelectIPName(page->PageName());
        QCoreApplication::processEvents();
        QVERIFY(w.WriteDesignFile(path));
        QCOMPARE(QString::fromUtf8(ReadFileBytes(path)), QString::fromUtf8(first));
    }

    // A clock divider edited by hand to one the page lacks: the opening names it with the value
    // used instead; saved and opened again, nothing more is said and the bytes stay.
    void impossibleClockDividerIsNamedOnce()
    {
        windowsteps::NewDesignWindow made;
        const QString path = made.dir.file("divider.VFBP");
        QVERIFY(made.w.WriteDesignFile(path));
        QByteArray text = ReadFileBytes(path);
        QVERIFY2(text.contains("<ahbdiv>1</ahbdiv>"), text.constData());
        text.replace("<ahbdiv>1</ahbdiv>", "<ahbdiv>3</ahbdiv>");
        QVERIFY(WriteFileBytes(path, text));

        QByteArray first;
        NamedOnceThenStable(path, "ahbdiv: \"3\" is not a value it can take; 1 is used instead.", &first);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(first.contains("<ahbdiv>1</ahbdiv>"));
    }

#ifdef Q_OS_LINUX
    // Every page restores its own element, the DMA pages twice, the clock twice: the file is read
    // once for all of them (the DMA pages read it themselves, once per pass).
    void openingReadsTheFileOnce()
    {
        windowsteps::NewDesignWindow made;
        made.choose("USART1", "Mode", "Asynchronous");
        made.choose("SPI1", "Mode", "Full-Duplex Master");
        int inUse = 0;
        for (DMAControllerInfo *controller : made.w.m_dmaControllers)
            for (DMARequest *request : controller->requests)
                if (request->Name == "USART1_TX" || request->Name == "SPI1_RX") {
                    request->state = DMARequest::InUse;
                    request->channelValue = request->Name == "USART1_TX" ? "DMA1_Channel4" : "DMA1_Channel2";
                    for (RefParameter &parameter : request->parameters)
                        if (parameter.Name == "Instance")
                            parameter.CurrentValue = request->channelValue;
                    ++inUse;
                }
        QCOMPARE(inUse, 2);
        const QString path = made.dir.file("once.VFBP");
        QVERIFY(made.w.WriteDesignFile(path));
        const QByteArray text = ReadFileBytes(path);
        QVERIFY2(text.contains("<DMA>") && text.contains("<NVIC>") && text.contains("<ClockConfiguration>"),
                 text.constData());

        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        // Closes watched too: the kernel folds an event into the same one still unread before it.
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(path).constData(), IN_OPEN | IN_CLOSE) >= 0);
        {
            windowsteps::OpeningWindow opening;
            QVERIFY(opening.w.OpenDesign(path, false));
            QCoreApplication::processEvents();
        }
        int opens = 0;
        alignas(inotify_event) char events[4096];
        for (ssize_t got; (got = read(watch, events, sizeof events)) > 0;)
            for (char *at = events; at < events + got; at += sizeof(inotify_event) + reinterpret_cast<inotify_event *>(at)->len)
                opens += (reinterpret_cast<inotify_event *>(at)->mask & IN_OPEN) != 0;
        close(watch);
        QCOMPARE(opens, 1);
    }
#endif

    // A clock state the pins and peripherals give, edited by hand in the file (another value, an
    // emptied element or none): the opening names it with what they give (also after the clock's
    // first reading, made before the peripherals were restored); saved and opened again, nothing is
    // said.
    void pinSuppliedClockSettingIsNamedOnOpen_data()
    {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("edited"); // what stands in the file in place of the element; %1 the key
        const QString zero = "<%1>0</%1>";
        QTest::newRow("C610 ADC") << "VN48C610,VN48C610VCT7,LQFP100" << "ADC1:IN0" << "adcswitch" << zero;
        QTest::newRow("C610 HEXT bypass") << "VN48C610,VN48C610VCT7,LQFP100" << "CRM:HEXT=BYPASS Clock Source"
                                          << "hextbypass" << zero;
        QTest::newRow("C611 LEXT bypass") << "VN48C611,VN48C611VCT7,LQFP100" << "CRM:LEXT=BYPASS Clock Source"
                                          << "lextbypass" << zero;
        QTest::newRow("C618 clock output") << "VN48C618,VN48C618VGT7,LQFP100" << "CRM:CLKOUT"
                                           << "clkoutpinselect" << zero;
        QTest::newRow("C618 clock output, element emptied") << "VN48C618,VN48C618VGT7,LQFP100" << "CRM:CLKOUT"
                                                            << "clkoutpinselect" << "<%1/>";
        QTest::newRow("C610 HEXT bypass, element emptied")
            << "VN48C610,VN48C610VCT7,LQFP100" << "CRM:HEXT=BYPASS Clock Source" << "hextbypass" << "<%1></%1>";
        QTest::newRow("C610 HEXT bypass, no element") << "VN48C610,VN48C610VCT7,LQFP100"
                                                      << "CRM:HEXT=BYPASS Clock Source" << "hextbypass" << "";
        QTest::newRow("C618 clock output, no element") << "VN48C618,VN48C618VGT7,LQFP100" << "CRM:CLKOUT"
                                                       << "clkoutpinselect" << "";
    }
    void pinSuppliedClockSettingIsNamedOnOpen()
    {
        QFETCH(QString, chip);
        QFETCH(QString, step);
        QFETCH(QString, key);
        QFETCH(QString, edited);
        windowsteps::NewDesignWindow made(chip);
        QVERIFY2(windowsteps::TakeWrittenStep(made.w, step), qPrintable(step));
        const QString path = made.dir.file("pins.VFBP");
        QVERIFY(made.w.WriteDesignFile(path));
        QByteArray text = ReadFileBytes(path);
        const QRegularExpression saved("<" + key + ">([0-9]+)</" + key + ">");
        const QString given = saved.match(QString::fromUtf8(text)).captured(1);
        QVERIFY2(!given.isEmpty() && given != "0", text.constData());
        text.replace(QString("<%1>%2</%1>").arg(key, given).toUtf8(), edited.isEmpty() ? QByteArray() : edited.arg(key).toUtf8());
        QVERIFY(WriteFileBytes(path, text));

        QByteArray first;
        NamedOnceThenStable(
            path,
            edited.contains(">0<")
                ? QString("%1: \"0\" is not what \"Pin out & Configuration\" gives; %2 is used instead.").arg(key, given)
                : QString("%1 has no value; %2 is used.").arg(key, given),
            &first);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(first.contains(QString("<%1>%2</%1>").arg(key, given).toUtf8()));
    }

    // The interrupt element as a file may hold it, the design's pages the same: whatever rows it
    // holds, the interrupts the pages use stay usable, a row it lacks keeps its defaults, and the
    // design saved, opened and saved again writes the same bytes.
    void interruptElementOpensAsSaved_data()
    {
        QTest::addColumn<QString>("element"); // "" leaves the element out; "all" keeps it as saved
        QTest::addColumn<bool>("usart1Row");  // the element keeps USART1's row
        QTest::addColumn<bool>("usart2Row");
        QTest::newRow("no element") << QString() << false << false;
        QTest::newRow("an empty element") << "<NVIC/>" << false << false;
        QTest::newRow("an element of settings, no row") << "<NVIC><ShowType>1</ShowType></NVIC>" << false << false;
        QTest::newRow("an element of another form")
            << "<NVIC><Mode><ModeSub name=\"ShowType\" value=\"1\"/></Mode></NVIC>" << false << false;
        QTest::newRow("rows for some interrupts") << "-USART1_IRQHandler" << false << true;
        QTest::newRow("all rows") << "all" << true << true;
    }
    void interruptElementOpensAsSaved()
    {
        QFETCH(QString, element);
        QFETCH(bool, usart1Row);
        QFETCH(bool, usart2Row);
        windowsteps::NewDesignWindow made;
        made.choose("USART1", "Mode", "Asynchronous");
        made.choose("USART2", "Mode", "Asynchronous");
        const auto record = [](const FormConfiguration &w, const QString &name) -> NvicInterruptInfo * {
            for (NvicInterruptInfo *r : w.m_nvicInterrupts)
                if (r->displayName == name)
                    return r;
            return nullptr;
        };
        NvicInterruptInfo *usart1 = record(made.w, "USART1_IRQ");
        NvicInterruptInfo *usart2 = record(made.w, "USART2_IRQ");
        QVERIFY(usart1 && usart2 && usart1->available && usart2->available);
        usart1->enabled = usart2->enabled = true;
        usart1->preemptionPriority = 3;
        usart2->preemptionPriority = 2;
        const auto availableRows = [](const FormConfiguration &w) {
            QStringList rows;
            for (const NvicInterruptInfo *r : w.m_nvicInterrupts)
                if (r->available)
                    rows << r->displayName;
            return rows;
        };
        const QStringList inUse = availableRows(made.w);
        const QString path = made.dir.file("nvic.VFBP");
        QVERIFY(made.w.WriteDesignFile(path));
        QString text = QString::fromUtf8(ReadFileBytes(path));
        const QRegularExpression saved("    <NVIC>.*</NVIC>\n", QRegularExpression::DotMatchesEverythingOption);
        QVERIFY2(text.contains(saved), qPrintable(text));
        QVERIFY(text.contains("<USART1_IRQHandler>1;3;0;0;0</USART1_IRQHandler>"));
        QVERIFY(text.contains("<USART2_IRQHandler>1;2;0;0;0</USART2_IRQHandler>"));
        if (element.startsWith('-'))
            text.remove(QRegularExpression("\\s*<" + element.mid(1) + ">[^<]*</" + element.mid(1) + ">"));
        else if (element != "all")
            text.replace(saved, element.isEmpty() ? QString() : "    " + element + "\n");
        QVERIFY(WriteFileBytes(path, text.toUtf8()));

        QTranslator translator;
        QByteArray first;
        {
            FormConfiguration w;
            w.SetTranslator(&translator);
            QVERIFY(w.OpenDesign(path, false));
            // The pages' interrupts are usable whatever the element held.
            QCOMPARE(availableRows(w), inUse);
            for (const char *name : {"USART1_IRQ", "USART2_IRQ"}) {
                const NvicInterruptInfo *r = record(w, name);
                QVERIFY2(r->available && r->enableEditable, name);
            }
            // A row kept stands as saved, a row left out at its defaults.
            QCOMPARE(record(w, "USART1_IRQ")->enabled, usart1Row);
            QCOMPARE(record(w, "USART1_IRQ")->preemptionPriority, usart1Row ? 3 : 0);
            QCOMPARE(record(w, "USART2_IRQ")->enabled, usart2Row);
            QCOMPARE(record(w, "USART2_IRQ")->preemptionPriority, usart2Row ? 2 : 0);
            QVERIFY(w.WriteDesignFile(path));
            first = ReadFileBytes(path);
        }
        FormConfiguration w;
        w.SetTranslator(&translator);
        QVERIFY(w.OpenDesign(path, false));
        QCOMPARE(availableRows(w), inUse);
        QVERIFY(w.WriteDesignFile(path));
        QCOMPARE(QString::fromUtf8(ReadFileBytes(path)), QString::fromUtf8(first));
        // And switched on where the user switches it on: the NVIC page's own box.
        w.GetSelectIPName("NVIC");
        NVIC_Settings *table = w.m_nvicPage->GetNVICSettings();
        const int row = w.m_nvicInterrupts.indexOf(record(w, "USART1_IRQ"));
        QVERIFY(table->EnableCheckBox(row) && table->EnableCheckBox(row)->isEnabled());
        table->EnableCheckBox(row)->setChecked(!usart1Row);
        QCOMPARE(record(w, "USART1_IRQ")->enabled, !usart1Row);
    }
};

FORGE_TEST_CLASS(TestSaveOpenSave)
#include "tst_SaveOpenSave.moc"
