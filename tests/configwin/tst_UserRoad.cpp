#include "WindowSteps.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "MidPages.h"
#include "ParamListDump.h"

#include "app/FormConfiguration.h"
#include "chipdb/ChipKind.h"
#include "chipdb/UiLanguage.h"
#include "chipdb/ValueHelpers.h"
#include "clock/ClockTreeModel.h"
#include "clock/pages/VN48PLLConfig.h"
#include "codegen/families/FamilyGenerators.h"
#include "codegen/families/GenerateCode_All_C536E_C539_V536E.h"
#include "design/DesignSnapshot.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/middleware/Mid_ParamSettingConfiguration.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/OneParamWidget.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pages/system/NVIC_Configuration.h"
#include "pinview/ChipView.h"
#include "pinview/PinQGraphicsRectItem.h"
#include "pinview/PinQGraphicsTextItemConfigedInfo.h"
#include "pages/system/NVIC_Settings.h"
#include "output/project/ProjectTables.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/CustomComboBox2.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

namespace {

NvicInterruptInfo *Record(const FormConfiguration &w, const QString &name)
{
    for (NvicInterruptInfo *record : w.m_nvicInterrupts)
        if (record->displayName == name)
            return record;
    return nullptr;
}

int RowOf(const FormConfiguration &w, const QString &name)
{
    return w.m_nvicInterrupts.indexOf(Record(w, name));
}

// On the NVIC page, as the user does it: the row's box ticked, its preemption priority chosen.
void SwitchOn(FormConfiguration &w, const QString &name, int preemption)
{
    NVIC_Settings *table = w.m_nvicPage->GetNVICSettings();
    const int row = RowOf(w, name);
    QVERIFY2(row >= 0 && table->EnableCheckBox(row)->isEnabled(), qPrintable(name));
    table->EnableCheckBox(row)->setChecked(true);
    CustomComboBox2 *combo = table->PreemptionComboBox(row);
    const int index = combo->findText(QString::number(preemption));
    QVERIFY2(index >= 0, qPrintable(name));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    QCOMPARE(Record(w, name)->preemptionPriority, preemption);
}

// The FREERTOS page's limit as the user types it, checked as the page's timer checks it.
void SetLimit(FormConfiguration &w, const QString &value)
{
    Mid_ParamSettingConfiguration *model = MidPageNamed(w, "FREERTOS")->ParamConfig();
    model->ParamModefySlot("configLIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY", value, VALUE_HEXADECIMAL, true, true);
    model->HandleTimeout();
}

// The preemption priority of every interrupt the generated NVIC set-up switches on, by IRQ name.
QMap<QString, int> GeneratedPriorities(FormConfiguration &w)
{
    GenerateCode_All_C536E_C539_V536E generator(CHIP_C536E);
    DesignSnapshot snapshot(w.Design(), w.PageRecords());
    snapshot.FillGenerator(&generator);
    // The template's set-up holds one line per interrupt of the chip.
    QString body = "  nvic_priority_group_config(NVIC_PRIORITY_GROUP_4);\n";
    for (const NvicInterruptInfo *record : w.m_nvicInterrupts)
        body += "  nvic_irq_enable(" + record->irqName + ", 0, 0);\n";
    QMap<QString, int> out;
    if (!generator.FillNvicConfigBody(body))
        return out;
    const QRegularExpression line("nvic_irq_enable\\((\\w+), (\\d+), (\\d+)\\);");
    for (auto it = line.globalMatch(body); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out.insert(m.captured(1), m.captured(2).toInt());
    }
    return out;
}

// The files a generation of the window's design writes into the folder, by file name.
QMap<QString, QString> GeneratedFiles(FormConfiguration &w, const QString &folder)
{
    QMap<QString, QString> files;
    const std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(ChipKindFromSeries(w.m_series)));
    if (!generator)
        return files;
    const DesignSnapshot snapshot(w.Design(), w.PageRecords(), w.m_clockConfig->ClockModel());
    snapshot.FillGenerator(generator.get());
    if (!generator->Generate(folder))
        return files;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(it.fileName(), QString::fromLatin1(file.readAll()));
    }
    return files;
}

// The SCL frequency in kHz and the data setup time in ns a timing word gives on an I2C clocked at
// clockMHz, as the controller counts them: a prescaled tick of (PRESC + 1) clocks, low and high
// periods of SCLL + 1 and SCLH + 1 ticks, SCLDEL + 1 ticks of setup, and the two-and-a-half clock
// synchronisation on each edge.
struct SclTiming {
    double kHz = 0;
    double setupNs = 0;
};
SclTiming TimingOfWord(quint32 word, double clockMHz)
{
    const quint32 presc = ((word >> 28) & 0xF) | (((word >> 24) & 0xF) << 4);
    const double tick = (presc + 1) / clockMHz;   // us
    const double period = ((word & 0xFF) + 1 + ((word >> 8) & 0xFF) + 1) * tick + 2 * 2.5 / clockMHz;
    return {1000.0 / period, (((word >> 20) & 0xF) + 1) * tick * 1000.0};
}

// The body of a generated "void <function>(void)" up to its closing brace.
QString FunctionBody(const QString &source, const QString &function)
{
    return source.section("void " + function + "(void)", 1, 1).section("\n}\n", 0, 0);
}

// The bus dividers set as a hand would on the clock page (a negative index counts from the end).
void SetBusDividers(FormConfiguration &window, int apb1, int ahb)
{
    for (const QPair<const char *, int> &set :
         {qMakePair<const char *, int>("apb1div_ComboBox", apb1), qMakePair<const char *, int>("ahbdiv_ComboBox", ahb)}) {
        CustomComboBox1 *box = window.m_clockConfig->Page()->W<CustomComboBox1>(set.first);
        QVERIFY(box);
        box->setCurrentIndex(set.second < 0 ? box->count() + set.second : set.second);
        window.PublishPendingChanges();
        QCoreApplication::processEvents();
    }
}

QString ParamValue(IP_ModeAndConfiguration *page, const QString &name)
{
    return page->ParamPanel() ? page->ParamPanel()->GetParamValueByName(name) : QString();
}

// The clock page's APB1 and AHB dividers as their lists' indexes, for SetBusDividers.
QPair<int, int> BusDividers(FormConfiguration &window)
{
    return {window.m_clockConfig->Page()->W<CustomComboBox1>("apb1div_ComboBox")->currentIndex(),
            window.m_clockConfig->Page()->W<CustomComboBox1>("ahbdiv_ComboBox")->currentIndex()};
}

// The design saved at `path` opened in a window of its own, its pages settled, and saved again at
// once (to `againPath`): what the opening said and the lines that differ from `saved`, nothing
// when it opens silently and saves the same design.
QString LinesThatDifferOnceOpenedAgain(const QByteArray &saved, const QString &path, const QString &againPath)
{
    windowsteps::OpeningWindow opened;
    if (!opened.w.OpenDesign(path, false))
        return QStringLiteral("the design did not open: ") + opened.messages.texts().join('\n');
    if (!opened.messages.texts().isEmpty())
        return QStringLiteral("the opening said: ") + opened.messages.texts().join('\n');
    windowsteps::LetThePagesSettle(opened.w);
    const QByteArray again = windowsteps::SavedWithoutLocation(opened.w, againPath);
    if (again == saved)
        return QString();
    const QString lines = windowsteps::LinesThatDiffer(saved, again);
    return lines.isEmpty() ? QStringLiteral("the same lines in another order") : lines;
}

} // namespace

// The road a new user walks on the shipped database, on a real window: interrupt priorities set
// before FreeRTOS is switched on, a USB device class and the interrupt and clock it needs.
class TestUserRoad : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("CTest", "per function")
private slots:
    void init() { SetUiLanguageFlag(0); }
    void cleanup() { SetUiLanguageFlag(0); }

    // On a new design whose SPI clock the default division takes over the SPI's 36 MHz, SPI1 on
    // keeps its default, shown in error, and says nothing (no one chose it). The division chosen
    // within the limit then reaches the code and the design file.
    void aNewSpiPageOverItsLimitStartsInError_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("division");
        QTest::newRow("C611, 180 MHz") << "VN48C611" << "VN48C611VCT7" << "SPI_MCLK_DIV_8";
        QTest::newRow("C615, 180 MHz") << "VN48C615" << "VN48C615VET7" << "SPI_MCLK_DIV_8";
        QTest::newRow("C618, 150 MHz") << "VN48C618" << "VN48C618VGT7" << "SPI_MCLK_DIV_8";
        QTest::newRow("V618, 150 MHz") << "VN48V618" << "VN48V618VET7" << "SPI_MCLK_DIV_8";
    }
    void aNewSpiPageOverItsLimitStartsInError()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, division);
        windowsteps::NewDesignWindow s(qPrintable(series), qPrintable(device), "LQFP100");
        s.choose("SPI1", "Mode", "Full-Duplex Master");
        QVERIFY2(s.messages.texts().isEmpty(), qPrintable(s.messages.texts().join('\n')));
        IP_ModeAndConfiguration *spi = s.page("SPI1");
        QVERIFY(spi->GetIPStatus() & IP_ERROR);
        ParamSettingWidget *panel = spi->ParamPanel();
        if (!panel) {
            spi->EnsureConfigurationArea();
            panel = spi->ParamPanel();
        }
        QVERIFY(panel);
        QCOMPARE(panel->GetParamValueByName("ClkDivision"), QString("SPI_MCLK_DIV_4"));
        QCOMPARE(panel->GetParamStatus(), PARAM_INVALID);

        panel->ParamModefySlot("ClkDivision", division, VALUE_NOT_INTEGER, true, true);
        panel->HandleTimeout();
        QVERIFY2(s.messages.texts().isEmpty(), qPrintable(s.messages.texts().join('\n')));
        QCOMPARE(spi->GetIPStatus(), IP_CONFIGURED);
        const QMap<QString, QString> files = GeneratedFiles(s.w, s.dir.file("spi"));
        QString config;
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            if (it.key().endsWith("_fb_config.c"))
                config = it.value();
        QVERIFY(!config.isEmpty());
        QVERIFY2(config.contains("spi_init_struct.mclk_freq_division = " + division + ";"), qPrintable(config));
        QVERIFY(s.saved("spi.VFBP").contains("name=\"ClkDivision\" value=\"" + division.toUtf8() + "\""));
    }

    // The SPI clock a later clock change takes beyond the SPI's 36 MHz is shown in error with the
    // division kept, and saved so; the design opened again says nothing of it (the opening held
    // the clock worked out against the page's limit, before the clock was loaded, and named it as
    // a value of the file that did not fit) and saves to the same bytes.
    void anSpiClockBeyondItsLimitOpensAsItWasSaved()
    {
        windowsteps::NewDesignWindow s("VN48E033", "VN48E033VCT7", "LQFP100");
        QVERIFY(windowsteps::TakeWrittenStep(s.w, "CRM:HEXT=BYPASS Clock Source"));
        s.choose("SPI1", "Hardware NSS Signal", "Hardware NSS Input Signal");
        QVERIFY(windowsteps::TakeClockStep(s.w, "pllmult_ComboBox", "* 49"));
        IP_ModeAndConfiguration *spi = s.page("SPI1");
        QVERIFY2(ParamValue(spi, "ClockFrequency").toUInt() > 36000000u, qPrintable(ParamValue(spi, "ClockFrequency")));
        const QByteArray saved = s.saved("spi.VFBP");
        const QString differ = LinesThatDifferOnceOpenedAgain(saved, s.dir.file("spi.VFBP"), s.dir.file("again.VFBP"));
        QVERIFY2(differ.isEmpty(), qPrintable(differ));
    }

    void freeRtosKeepsThePrioritiesItAllows()
    {
        windowsteps::NewDesignWindow s;
        FormConfiguration &w = s.w;
        s.choose("USART1", "Mode", "Asynchronous");
        s.choose("SPI1", "Mode", "Full-Duplex Master");
        s.choose("I2C1", "I2C", "I2C");
        s.check("CAN1", "Activated");
        w.GetSelectIPName("NVIC");
        SwitchOn(w, "USART1_IRQ", 5);
        SwitchOn(w, "SPI1_IRQ", 6);
        SwitchOn(w, "I2C1_EVT_IRQ", 7);
        SwitchOn(w, "CAN1_RX1_IRQ", 2);
        QVERIFY(s.messages.texts().isEmpty());

        // FreeRTOS on: the allowed priorities stay, the one more urgent than the limit is raised
        // and named.
        MidPageNamed(w, "FREERTOS")->GetCheckBoxList().first()->setChecked(true);
        QCOMPARE(Record(w, "USART1_IRQ")->preemptionPriority, 5);
        QCOMPARE(Record(w, "SPI1_IRQ")->preemptionPriority, 6);
        QCOMPARE(Record(w, "I2C1_EVT_IRQ")->preemptionPriority, 7);
        QCOMPARE(Record(w, "CAN1_RX1_IRQ")->preemptionPriority, 5);
        QCOMPARE(s.messages.texts().size(), 1);
        QVERIFY(s.messages.texts().first().endsWith("raised to it:\n  CAN1_RX1_IRQ: 2 to 5"));
        NVIC_Settings *table = w.m_nvicPage->GetNVICSettings();
        QCOMPARE(table->PreemptionComboBox(RowOf(w, "SPI1_IRQ"))->currentText(), QString("6"));
        // A row that calls FreeRTOS offers the allowed priorities only.
        QCOMPARE(table->PreemptionComboBox(RowOf(w, "SPI1_IRQ"))->itemText(0), QString("5"));

        // The page's own notice of its limit, written as hexadecimal, changes nothing.
        SetLimit(w, "0x5");
        QCOMPARE(table->FreeRTOSInterruptPriorityLimit(), 5);
        QCOMPARE(Record(w, "USART1_IRQ")->preemptionPriority, 5);
        QCOMPARE(Record(w, "I2C1_EVT_IRQ")->preemptionPriority, 7);
        QCOMPARE(s.messages.texts().size(), 1);

        // A stricter limit raises what it no longer allows, and says so.
        SetLimit(w, "0x6");
        QCOMPARE(Record(w, "USART1_IRQ")->preemptionPriority, 6);
        QCOMPARE(Record(w, "SPI1_IRQ")->preemptionPriority, 6);
        QCOMPARE(Record(w, "I2C1_EVT_IRQ")->preemptionPriority, 7);
        QCOMPARE(s.messages.texts().size(), 2);
        QVERIFY2(s.messages.texts().last().endsWith("\n  CAN1_RX1_IRQ: 5 to 6\n  USART1_IRQ: 5 to 6"),
                 qPrintable(s.messages.texts().last()));

        // The generated set-up agrees with the header's limit.
        const QMap<QString, int> generated = GeneratedPriorities(w);
        QCOMPARE(generated.value("USART1_IRQn", -1), 6);
        QCOMPARE(generated.value("SPI1_IRQn", -1), 6);
        QCOMPARE(generated.value("I2C1_EVT_IRQn", -1), 7);
        QCOMPARE(generated.value("CAN1_RX1_IRQn", -1), 6);
        QCOMPARE(MidPageNamed(w, "FREERTOS")->ParamConfig()
                     ->GetParamByName("configLIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY").CurrentValue,
                 QString("0x6"));

        // Saved and opened again: the priorities as they were, and no message.
        const QString file = s.dir.file("road.VFBP");
        QVERIFY(w.WriteDesignFile(file));
        QVERIFY(w.OpenDesign(file, true));
        SetLimit(w, "0x6");
        QCOMPARE(Record(w, "USART1_IRQ")->preemptionPriority, 6);
        QCOMPARE(Record(w, "I2C1_EVT_IRQ")->preemptionPriority, 7);
        QCOMPARE(s.messages.texts().size(), 2);
    }

    // The Cortex-M0+ of the E033 has two priority bits: the NVIC page offers 0 to 3, the FreeRTOS
    // limit lies among them and the NVIC table follows it, and the code takes the priority chosen.
    void cortexM0PlusPrioritiesAreTheCoresFour()
    {
        windowsteps::NewDesignWindow s("VN48E033", "VN48E033VCT7", "LQFP100");
        FormConfiguration &w = s.w;
        s.choose("USART1", "Mode", "Asynchronous");
        s.choose("SPI1", "Mode", "Full-Duplex Master");
        w.GetSelectIPName("NVIC");
        NVIC_Settings *table = w.m_nvicPage->GetNVICSettings();
        CustomComboBox2 *usart = table->PreemptionComboBox(RowOf(w, "USART1_IRQ"));
        QStringList offered;
        for (int i = 0; i < usart->count(); ++i)
            offered << usart->itemText(i);
        QCOMPARE(offered, (QStringList{"0", "1", "2", "3"}));
        // The kernel's PendSV starts at the lowest of them.
        QCOMPARE(Record(w, "PendSV_IRQ")->preemptionPriority, 3);
        SwitchOn(w, "USART1_IRQ", 3);
        SwitchOn(w, "SPI1_IRQ", 1);

        MidPageNamed(w, "FREERTOS")->GetCheckBoxList().first()->setChecked(true);
        Mid_ParamSettingConfiguration *rtos = MidPageNamed(w, "FREERTOS")->ParamConfig();
        for (const char *name : {"configLIBRARY_LOWEST_INTERRUPT_PRIORITY", "configLIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY"}) {
            const RefParameter limit = rtos->GetParamByName(name);
            QVERIFY2(limit.Max.toUInt(nullptr, 16) == 3 && limit.CurrentValue.toUInt(nullptr, 16) <= 3,
                     qPrintable(QString(name) + " " + limit.CurrentValue + " max " + limit.Max));
        }
        QCOMPARE(table->FreeRTOSInterruptPriorityLimit(), 3);
        // A limit typed on the FreeRTOS page is the table's.
        SetLimit(w, "0x2");
        QCOMPARE(table->FreeRTOSInterruptPriorityLimit(), 2);
        QCOMPARE(Record(w, "USART1_IRQ")->preemptionPriority, 3);

        const QMap<QString, QString> files = GeneratedFiles(w, s.dir.file("e033"));
        QVERIFY(!files.isEmpty());
        const QString config = files.value("vn48e033_fb_config.c");
        QVERIFY2(config.contains("nvic_irq_enable(USART1_IRQn, 3, 0);"), qPrintable(config.section("fb_nvic_config", 1, 1).left(600)));
        QVERIFY(config.contains("NVIC_SetPriority(PendSV_IRQn, NVIC_EncodePriority(NVIC_GetPriorityGrouping(), 3, 0));"));
        const QString rtosConfig = files.value("FreeRTOSConfig.h");
        QVERIFY(rtosConfig.contains(QRegularExpression("#define configLIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY +0x2\\n")));
        QVERIFY(rtosConfig.contains(QRegularExpression("#define configLIBRARY_LOWEST_INTERRUPT_PRIORITY +0x?3\\n")));
        QVERIFY(rtosConfig.contains(QRegularExpression("#else\\n#define configPRIO_BITS +2\\n")));
    }

    // The I2C timing word the code writes runs the bus at the speed chosen on the page, from the
    // clock the I2C has on the clock page, and follows that clock: for every series whose I2C takes
    // a timing word, at the default speed the page was never opened for, at 50 and 400 kHz, and at
    // 400 kHz again with the APB1 divider doubled.
    void i2cTimingWordFollowsSpeedAndBusClock_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("package");
        QTest::newRow("C512") << "VN48C512" << "VN48C512VET7" << "LQFP100";
        QTest::newRow("C618") << "VN48C618" << "VN48C618VGT7" << "LQFP100";
        QTest::newRow("C620") << "VN48C620" << "VN48C620VCT7" << "LQFP100";
        QTest::newRow("C650") << "VN48C650" << "VN48C650VGT7" << "LQFP100";
        QTest::newRow("C683") << "VN48C683" << "VN48C683VGT7" << "LQFP100";
        QTest::newRow("C697") << "VN48C697" << "VN48C697VGT7" << "LQFP100";
        QTest::newRow("D240") << "VN48D240" << "VN48D240RCT7" << "LQFP64";
        QTest::newRow("E033") << "VN48E033" << "VN48E033VCT7" << "LQFP100";
    }
    void i2cTimingWordFollowsSpeedAndBusClock()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, package);
        windowsteps::NewDesignWindow s(qPrintable(series), qPrintable(device), qPrintable(package));
        FormConfiguration &w = s.w;
        s.choose("I2C1", "I2C", "I2C");
        int run = 0;
        const auto word = [&]() -> quint32 {
            const QString config = GeneratedFiles(w, s.dir.file(QString("run%1").arg(++run))).value(
                FamilyFolderName(series).toLower() + "_fb_config.c");
            const QRegularExpressionMatch m =
                QRegularExpression("i2c_init\\(I2C1, [^,]+, 0x([0-9A-Fa-f]{1,8})\\);").match(config);
            return m.hasMatch() ? m.captured(1).toUInt(nullptr, 16) : 0;
        };
        const auto check = [&](quint32 value, double wantedKHz, int setupNs) {
            const double clock = w.m_clockConfig->GetIPClock("I2C1");
            const SclTiming t = TimingOfWord(value, clock);
            const QString where = QString("%1 kHz on %2 MHz: 0x%3 gives %4 kHz, setup %5 ns")
                                      .arg(wantedKHz).arg(clock).arg(value, 8, 16, QChar('0')).arg(t.kHz).arg(t.setupNs);
            QVERIFY2(clock > 0 && t.kHz <= wantedKHz * 1.02 && t.kHz >= wantedKHz * 0.85, qPrintable(where));
            QVERIFY2(t.setupNs >= setupNs, qPrintable(where));
        };
        // Chosen and generated without the parameters ever shown: the default 100 kHz.
        const quint32 standard = word();
        check(standard, 100, 250);

        ParamSettingWidget *panel = s.page("I2C1")->ParamPanel();
        if (!panel) {
            s.page("I2C1")->EnsureConfigurationArea();
            panel = s.page("I2C1")->ParamPanel();
        }
        QVERIFY(panel);
        panel->ParamModefySlot("ClockSpeed", "50000", VALUE_DECIMAL, true, true);
        panel->HandleTimeout();
        const quint32 slow = word();
        check(slow, 50, 250);
        panel->ParamModefySlot("I2C_Mode", "I2C_Fast", VALUE_NOT_INTEGER, true, true);
        panel->HandleTimeout();
        panel->ParamModefySlot("ClockSpeed1", "400000", VALUE_DECIMAL, true, true);
        panel->HandleTimeout();
        const quint32 fast = word();
        check(fast, 400, 100);
        QVERIFY(slow != standard && fast != standard);

        // APB1 at half its clock: the word is worked out again for it.
        CustomComboBox1 *apb1 = w.m_clockConfig->Page()->W<CustomComboBox1>("apb1div_ComboBox");
        QVERIFY(apb1);
        const double before = w.m_clockConfig->GetIPClock("I2C1");
        apb1->setCurrentIndex(apb1->currentIndex() + 1);
        const double after = w.m_clockConfig->GetIPClock("I2C1");
        // The clock page tells the pages once the change is done, as the event loop runs on.
        QCoreApplication::processEvents();
        panel->HandleTimeout();
        QVERIFY2(after < before, qPrintable(QString("%1 then %2 MHz").arg(before).arg(after)));
        const quint32 slower = word();
        QVERIFY(slower != fast);
        check(slower, 400, 100);
    }

    // The CAN page's tolerance note wraps beside the Reset Configuration button in both languages
    // and at any window width: none of its text runs under the button or is cut off.
    void canNoteStaysBesideTheResetButton_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("width");
        for (int language : {0, 1})
            for (int width : {1400, 1000, 800})
                QTest::newRow(qPrintable(QString("%1 %2").arg(language ? "zh" : "en").arg(width))) << language << width;
    }
    void canNoteStaysBesideTheResetButton()
    {
        QFETCH(int, language);
        QFETCH(int, width);
        QTranslator zh;
        if (language == 1) {
            QVERIFY(zh.load(":/image/tr_zh.qm"));
            QCoreApplication::installTranslator(&zh);
            SetUiLanguageFlag(1);
        }
        {
            windowsteps::NewDesignWindow s;
            FormConfiguration &w = s.w;
            w.showNormal();
            w.resize(width, 700);
            s.check("CAN1", "Activated");
            w.GetSelectIPName("CAN1");
            QLabel *note = s.page("CAN1")->AnnotationLabel();
            QPushButton *reset = s.page("CAN1")->ResetButton();
            QVERIFY(note && reset);
            QTRY_VERIFY(note->isVisible() && reset->isVisible());
            QCoreApplication::processEvents();
            QVERIFY2(note->text().contains("HEXT"), qPrintable(note->text()));
            const QRect noteRect(note->mapTo(w.window(), QPoint(0, 0)), note->size());
            const QRect resetRect(reset->mapTo(w.window(), QPoint(0, 0)), reset->size());
            const QString where = QString("note %1,%2 %3x%4, button %5,%6 %7x%8")
                                      .arg(noteRect.x()).arg(noteRect.y()).arg(noteRect.width()).arg(noteRect.height())
                                      .arg(resetRect.x()).arg(resetRect.y()).arg(resetRect.width()).arg(resetRect.height());
            QVERIFY2(!noteRect.intersects(resetRect), qPrintable(where));
            QVERIFY2(note->wordWrap() && note->height() >= note->heightForWidth(note->width()), qPrintable(where));
        }
        QCoreApplication::removeTranslator(&zh);
    }

    // CAN1 of a C683 on: the chip view marks the pads its code configures, PD0 and PD1, in both
    // packages.
    void c683Can1PinsAreMarkedWhereTheCodeSetsThem_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("package");
        QTest::newRow("100 pins") << "VN48C683VGT7" << "LQFP100";
        QTest::newRow("64 pins") << "VN48C683RET7" << "LQFP64";
    }
    void c683Can1PinsAreMarkedWhereTheCodeSetsThem()
    {
        QFETCH(QString, device);
        QFETCH(QString, package);
        windowsteps::NewDesignWindow s("VN48C683", qPrintable(device), qPrintable(package));
        FormConfiguration &w = s.w;
        s.check("CAN1", "Activated");
        const QString can = FunctionBody(GeneratedFiles(w, s.dir.file("c683")).value("vn48c68x_fb_config.c"), "fb_can1_init");
        for (const auto &pad : {qMakePair(QString("PD0"), QString("CAN1_RX")), qMakePair(QString("PD1"), QString("CAN1_TX"))}) {
            const QString pin = pad.first.mid(2);
            QVERIFY2(can.contains("gpio_pin_mux_config(GPIOD, GPIO_PINS_SOURCE" + pin + ","), qPrintable(can));
            int number = -1;
            for (const MCUPinsBaseInfo &info : w.m_devicePinInfo->pinsList)
                if (info.PinName == pad.first)
                    number = info.PinNum;
            QVERIFY2(number > 0, qPrintable(pad.first));
            QCOMPARE(w.m_chipView->FindPinRectItem(number)->PinState(), 2);
            QCOMPARE(w.m_chipView->FindPinConfigedInfoItem(number)->toPlainText(), pad.second);
        }
    }

    // A memory bank's mode is offered only where each of its signals has a pin of its own: on the
    // 100-pin C650 the second SDRAM bank's chip select and the upper byte mask are both only on
    // PE1, so bank 2 offers no 16-bit SDRAM (chosen, it left the mask on no pin, the code without
    // it, and the design opened again without the bank); bank 1 does.
    void aModeTwoOfWhoseSignalsShareTheirOnlyPinIsNotOffered()
    {
        windowsteps::NewDesignWindow s("VN48C650", "VN48C650VGT7", "LQFP100");
        const auto offers = [&](const QString &bank) {
            IP_ModeAndConfiguration *page = s.page(bank);
            ProComboBox *box = page ? page->ModeComboBox("SDRAM") : nullptr;
            if (!box)
                return false;
            for (const auto &item : box->Items())
                if (item.Name == "SDRAM 16 bits")
                    return true;
            return false;
        };
        QVERIFY(offers("XMC_SDRAM_1"));
        QVERIFY(!offers("XMC_SDRAM_2"));
    }

    // The clock output of a C618 or V618 (its pin, source and divider) comes back as saved.
    void clockOutputComesBackOnOpening_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::newRow("C618") << "VN48C618" << "VN48C618VGT7";
        QTest::newRow("V618") << "VN48V618" << "VN48V618VET7";
    }
    void clockOutputComesBackOnOpening()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        windowsteps::NewDesignWindow s(qPrintable(series), qPrintable(device), "LQFP100");
        FormConfiguration &w = s.w;
        s.check("CRM", "CLKOUT");
        w.m_clockConfig->Page()->W<QRadioButton>("clkout_RadioButton_10")->setChecked(true);
        w.m_clockConfig->Page()->W<CustomComboBox1>("clockoutdiv1_ComboBox")->setCurrentIndex(2);
        const auto output = [&w] {
            const ClockTreeModel *m = w.m_clockConfig->ClockModel();
            QString pad;
            for (const PinConfigRecord &pin : w.Design().PinRecords())
                if (pin.signalName == "CRM_CLKOUT")
                    pad = pin.pinName;
            return QString("pin %1 on %2, source %3, divider %4").arg(m->clkoutPin).arg(pad).arg(m->clkoutSelect).arg(m->clkoutDiv1);
        };
        const QString chosen = output();
        QCOMPARE(chosen, QString("pin 1 on PA8, source 10, divider 3"));
        const QString file = s.dir.file("clkout.VFBP");
        QVERIFY(w.WriteDesignFile(file));
        QVERIFY(w.OpenDesign(file, true));
        QCOMPARE(output(), chosen);
        QVERIFY(s.messages.texts().isEmpty());
    }

    // A value typed at the top of the range the page works out from a clock, then that clock made
    // too slow for it: the page shows it in error, and the design opened again holds it so (it went
    // back to the default, the opening naming it, and the design differed from the one saved). The
    // SysTick rate's top at a fast clock lies beyond the description's own limit as well.
    void aValueTheSlowerClockCannotReachStaysThroughReopen_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("clock");       // the IP clock the limit follows
        QTest::addColumn<double>("perHz");        // the limit per Hz of that clock
        QTest::addColumn<QString>("divider");     // the clock page's divider made the slowest
        QTest::newRow("USART1 baud rate, APB2") << "USART1" << "BaudRate" << "USART1" << 1.0 / 16 << "apb2div_ComboBox";
        QTest::newRow("SysTick rate, AHB") << "SYSTEM" << "SysTick_Interrupt_Sequence" << "SysTick" << 0.5
                                           << "ahbdiv_ComboBox";
    }
    void aValueTheSlowerClockCannotReachStaysThroughReopen()
    {
        QFETCH(QString, page);
        QFETCH(QString, parameter);
        QFETCH(QString, clock);
        QFETCH(double, perHz);
        QFETCH(QString, divider);
        windowsteps::NewDesignWindow s;
        FormConfiguration &w = s.w;
        if (page == "USART1")
            s.choose("USART1", "Mode", "Asynchronous");
        ParamSettingWidget *panel = s.page(page)->ParamPanel();
        QVERIFY(panel);
        if (page == "SYSTEM") {
            panel->ParamModefySlot("SysTick_Interrupt", "TRUE", VALUE_DECIMAL, true, true);
            panel->HandleTimeout();
        }
        const auto value = [&parameter](IP_ModeAndConfiguration *ip) { return ParamValue(ip, parameter); };
        const QString top = QString::number(quint32(w.m_clockConfig->GetIPClock(clock) * 1e6 * perHz));
        panel->ParamModefySlot(parameter, top, VALUE_DECIMAL, true, true);
        panel->HandleTimeout();
        QCOMPARE(value(s.page(page)), top);
        QVERIFY(!(s.page(page)->GetIPStatus() & IP_ERROR));
        CustomComboBox1 *slow = w.m_clockConfig->Page()->W<CustomComboBox1>(qPrintable(divider));
        QVERIFY(slow);
        slow->setCurrentIndex(slow->count() - 1);
        w.PublishPendingChanges();
        QCoreApplication::processEvents();
        QCOMPARE(value(s.page(page)), top);
        QVERIFY(s.page(page)->GetIPStatus() & IP_ERROR);
        const QString path = s.dir.file("slow.VFBP");
        QVERIFY(w.WriteDesignFile(path));
        QVERIFY(w.OpenDesign(path, true));
        QCOMPARE(value(s.page(page)), top);
        QVERIFY(s.page(page)->GetIPStatus() & IP_ERROR);
        QVERIFY2(s.messages.texts().isEmpty(), qPrintable(s.messages.texts().join('\n')));
    }

    // The clock changed while the system page is hidden (its SysTick divider, which FreeRTOS sets
    // to /1, or a bus divider): shown again, its SysTick rate row takes the rates the new clock
    // gives (the row kept the old clock's range, where the parameter had the new one, and refused
    // what the clock allowed).
    void theSystemPageShownAgainOffersTheRatesOfTheClockChangedMeanwhile()
    {
        windowsteps::NewDesignWindow s;
        FormConfiguration &w = s.w;
        ParamSettingWidget *panel = s.page("SYSTEM")->ParamPanel();
        QVERIFY(panel);
        panel->ParamModefySlot("SysTick_Interrupt", "TRUE", VALUE_DECIMAL, true, true);
        panel->HandleTimeout();
        const char *const rate = "SysTick_Interrupt_Sequence";
        // The range the row offers, and the parameter's own.
        const auto rowLimits = [panel, rate]() {
            for (OneParamWidget *row : panel->ParamRows())
                if (row->GetRefParameter().Name == rate)
                    return row->GetRefParameter().Min + "-" + row->GetRefParameter().Max;
            return QString();
        };
        const auto limits = [panel, rate]() {
            const RefParameter p = panel->GetRefParameterByName(rate);
            return p.Min + "-" + p.Max;
        };
        w.GetSelectIPName("SYSTEM");
        const QString before = rowLimits();
        QVERIFY(!before.isEmpty());
        w.GetSelectIPName("USART1");
        SetBusDividers(w, 0, -1);
        w.GetSelectIPName("SYSTEM");
        QCoreApplication::processEvents();
        QVERIFY(limits() != before);
        QCOMPARE(rowLimits(), limits());
    }

    // The CAN clock taken from the HEXT bypass: the timing the page found for that clock is the one
    // the design opened again has (the page kept the results found for the clock it met while the
    // design opened, 360 quanta at 180 MHz where the clock is 8 MHz).
    void canTimingFollowsTheClockTheDesignOpensWith()
    {
        windowsteps::NewDesignWindow s("VN48C611", "VN48C611VCT7", "LQFP100");
        FormConfiguration &w = s.w;
        s.choose("CRM", "HEXT", "BYPASS Clock Source");
        s.check("CAN1", "Activated");
        const auto timing = [](IP_ModeAndConfiguration *page) {
            QStringList held;
            for (const RefParameter &p : page->GetParamList())
                if (p.Name.startsWith("Nominal_BTS") || p.Name == "BaudRate_Division")
                    held << p.Name + "=" + p.CurrentValue;
            return held;
        };
        w.m_clockConfig->Page()->W<QRadioButton>("canclockselhext_RadioButton")->click();
        w.PublishPendingChanges();
        QCoreApplication::processEvents();
        QCOMPARE(w.m_clockConfig->GetIPClock("CAN1"), 8.0);
        const QStringList live = timing(s.page("CAN1"));
        QVERIFY2(live.contains("Nominal_BTS1=12"), qPrintable(live.join(' ')));
        const QString path = s.dir.file("can8.VFBP");
        QVERIFY(w.WriteDesignFile(path));
        windowsteps::OpeningWindow again;
        QVERIFY(again.w.OpenDesign(path, false));
        again.w.PublishPendingChanges();
        QCOMPARE(timing(windowsteps::Page(again.w, "CAN1")), live);
    }

    // A value within its row's limits, then another setting that narrows them: the page marks it in
    // error, so "Generate code" names the page before writing anything; the setting back, it is fine.
    // An unsigned division takes no negative operand (the run stopped at the divider's step, half the
    // project written); a CAN filter on standard identifiers holds 11 bits (a 29-bit mask went into
    // the 16-bit half word the code shifts it into: a compiler warning and another filter).
    void aValueTheNextSettingRulesOutIsInError_data()
    {
        QTest::addColumn<QStringList>("chip");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("narrowing");
        QTest::addColumn<QString>("widening");
        QTest::newRow("unsigned division") << QStringList{"VN48E033", "VN48E033RBT7", "LQFP64"} << "HWDIV"
                                           << QStringList{"DivisionDividendValue=-5"} << "DivisionSigned=FALSE"
                                           << "DivisionSigned=TRUE";
        QTest::newRow("standard CAN filter")
            << QStringList{"VN48C539", "VN48C539VGT7", "LQFP100"} << "CAN1"
            << QStringList{"Filter_0_Enable=TRUE", "Filter_0_Identifier_Type=CAN_ID_EXTENDED", "Filter_0_Mask2=0x1FFFFFFF"}
            << "Filter_0_Identifier_Type=CAN_ID_STANDARD" << "Filter_0_Identifier_Type=CAN_ID_EXTENDED";
    }
    void aValueTheNextSettingRulesOutIsInError()
    {
        QFETCH(QStringList, chip);
        QFETCH(QString, page);
        QFETCH(QStringList, settings);
        QFETCH(QString, narrowing);
        QFETCH(QString, widening);
        windowsteps::NewDesignWindow s(qPrintable(chip.at(0)), qPrintable(chip.at(1)), qPrintable(chip.at(2)));
        s.check(page, "Activated");
        IP_ModeAndConfiguration *p = s.page(page);
        ParamSettingWidget *panel = p->ParamPanel();
        QVERIFY(panel);
        const auto set = [panel](const QString &setting) {
            const QString value = setting.section('=', 1);
            bool number = false;
            value.toLongLong(&number);
            panel->ParamModefySlot(setting.section('=', 0, 0), value,
                                   value.startsWith("0x") ? VALUE_HEXADECIMAL : number ? VALUE_DECIMAL : VALUE_NOT_INTEGER,
                                   true, true);
            panel->HandleTimeout();
        };
        for (const QString &setting : settings)
            set(setting);
        QVERIFY(!(p->GetIPStatus() & IP_ERROR));
        set(narrowing);
        QVERIFY(p->GetIPStatus() & IP_ERROR);
        set(widening);
        QVERIFY(!(p->GetIPStatus() & IP_ERROR));
    }

    // The CAN page's bit timing, chosen for one clock, gives the same bit rate after the clock changes.
    void canKeepsItsBitRateWhenTheClockChanges()
    {
        windowsteps::NewDesignWindow s;
        FormConfiguration &w = s.w;
        s.check("CAN1", "Activated");
        IP_ModeAndConfiguration *can = s.page("CAN1");
        const auto bitRate = [&w, &can] {
            const QList<RefParameter> params = can->GetParamList();
            double division = 0, quanta = 1;
            for (const RefParameter &p : params) {
                if (p.Name == "BaudRate_Division")
                    division = p.CurrentValue.toDouble();
                if (p.Name == "BTS1" || p.Name == "BTS2")
                    for (int i = 0; i < p.PossibleValues.size(); ++i)
                        if (p.PossibleValues.at(i).Value == p.CurrentValue)
                            quanta += i + 1;
            }
            return division > 0 ? w.m_clockConfig->GetIPClock("CAN1") * 1000.0 / (division * quanta) : 0.0;
        };
        // 500 kbit/s from the CAN clock: 120 MHz by 20 x 12 quanta, typed as the user does.
        ParamSettingWidget *panel = can->ParamPanel();
        QVERIFY(panel);
        QCOMPARE(w.m_clockConfig->GetIPClock("CAN1"), 120.0);
        panel->ParamModefySlot("BaudRate_Division", "20", VALUE_DECIMAL, true, true);
        panel->HandleTimeout();
        QCOMPARE(bitRate(), 500.0);

        // The APB1 divider doubled in the design's clock settings: a new prescaler keeps the rate.
        const QString file = s.dir.file("clock.VFBP");
        QVERIFY(w.WriteDesignFile(file));
        QFile design(file);
        QVERIFY(design.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(design.readAll());
        design.close();
        const QRegularExpression apb1("<apb1div>(\\d+)</apb1div>");
        const QRegularExpressionMatch m = apb1.match(text);
        QVERIFY(m.hasMatch());
        text.replace(m.capturedStart(), m.capturedLength(),
                     "<apb1div>" + QString::number(m.captured(1).toInt() * 2) + "</apb1div>");
        QVERIFY(design.open(QIODevice::WriteOnly | QIODevice::Truncate));
        design.write(text.toUtf8());
        design.close();
        w.m_clockConfig->LoadClockConfig(file, "VN48C536E");
        QTRY_COMPARE(w.m_clockConfig->GetIPClock("CAN1"), 60.0);
        QTRY_COMPARE(bitRate(), 500.0);

        // Saved and opened again: the same timing, not in error.
        const QString saved = s.dir.file("can.VFBP");
        QVERIFY(w.WriteDesignFile(saved));
        QVERIFY(w.OpenDesign(saved, true));
        can = s.page("CAN1");
        QCOMPARE(w.m_clockConfig->GetIPClock("CAN1"), 60.0);
        QCOMPARE(bitRate(), 500.0);
        for (const RefParameter &p : can->GetParamList())
            for (const PossibleValue &entry : p.PossibleValues)
                QVERIFY2(!entry.disabled || entry.Value != p.CurrentValue, qPrintable(p.Name));
        QVERIFY(s.messages.texts().isEmpty());
    }

    // A bit timing chosen by hand that a slower clock cannot give its rate: the page shows it in
    // error, and so does the design opened again, until the clock gives the rate back (the opened
    // design took the timing as chosen for the rate it now gives: no error, and a later clock kept
    // that rate instead of the one the user chose).
    void aCanBitRateTheClockLostStaysLostThroughReopen()
    {
        windowsteps::NewDesignWindow s;
        FormConfiguration &w = s.w;
        s.check("CAN1", "Activated");
        ParamSettingWidget *panel = s.page("CAN1")->ParamPanel();
        QVERIFY(panel);
        QCOMPARE(w.m_clockConfig->GetIPClock("CAN1"), 120.0);
        panel->ParamModefySlot("BaudRate_Division", "20", VALUE_DECIMAL, true, true);   // 500 kbit/s
        panel->HandleTimeout();
        const auto division = [](IP_ModeAndConfiguration *page) { return ParamValue(page, "BaudRate_Division"); };
        // The bus dividers that slow the CAN clock to 3.75 MHz, where no prescaler and segments
        // give 500 kbit/s, then back.
        const QPair<int, int> kept = BusDividers(w);
        SetBusDividers(w, -1, 2);
        QCOMPARE(w.m_clockConfig->GetIPClock("CAN1"), 3.75);
        QVERIFY(s.page("CAN1")->GetIPStatus() & IP_ERROR);
        const QString lost = division(s.page("CAN1"));
        const QString path = s.dir.file("lost.VFBP");
        QVERIFY(w.WriteDesignFile(path));
        windowsteps::OpeningWindow opening;
        QVERIFY(opening.w.OpenDesign(path, false));
        IP_ModeAndConfiguration *opened = windowsteps::Page(opening.w, "CAN1");
        QCOMPARE(division(opened), lost);
        QVERIFY(opened->GetIPStatus() & IP_ERROR);
        QVERIFY2(opening.messages.texts().isEmpty(), qPrintable(opening.messages.texts().join('\n')));
        // Saved again at once, the same design.
        QCOMPARE(windowsteps::SavedWithoutLocation(opening.w, s.dir.file("again.VFBP")),
                 windowsteps::SavedWithoutLocation(w, s.dir.file("first.VFBP")));
        // The clock back as it was: the chosen rate again, the same timing in both windows.
        for (FormConfiguration *window : {&w, &opening.w})
            SetBusDividers(*window, kept.first, kept.second);
        QVERIFY(!(s.page("CAN1")->GetIPStatus() & IP_ERROR));
        QVERIFY(!(opened->GetIPStatus() & IP_ERROR));
        QCOMPARE(windowsteps::SavedWithoutLocation(opening.w, s.dir.file("opened.VFBP")),
                 windowsteps::SavedWithoutLocation(w, s.dir.file("back.VFBP")));
    }

    // The CAN prescaler shown in Hex and back in Dec, as the row's Dec/Hex box does, is no timing
    // chosen by hand: a later clock change leaves the timing to the search, as in a window where
    // it was not touched (the number's new look took the timing for the user's, the clock change
    // then kept its rate by another prescaler, and the design opened again had the search's).
    void aCanPrescalerShownInHexIsNoTimingChosenByHand()
    {
        windowsteps::NewDesignWindow touched;
        windowsteps::NewDesignWindow untouched;
        for (windowsteps::NewDesignWindow *s : {&touched, &untouched})
            s->check("CAN1", "Activated");
        ParamSettingWidget *panel = touched.page("CAN1")->ParamPanel();
        QVERIFY(panel);
        const QString division = ParamValue(touched.page("CAN1"), "BaudRate_Division");
        QVERIFY(division.toUInt() > 0);
        panel->ParamModefySlot("BaudRate_Division", "0x" + QString::number(division.toUInt(), 16).toUpper(),
                               VALUE_HEXADECIMAL, true, true);
        panel->HandleTimeout();
        panel->ParamModefySlot("BaudRate_Division", division, VALUE_DECIMAL, true, true);
        panel->HandleTimeout();
        // Left in Hex this time, the design saved (the file keeps the number as shown) and opened.
        panel->ParamModefySlot("BaudRate_Division", "0x" + QString::number(division.toUInt(), 16).toUpper(),
                               VALUE_HEXADECIMAL, true, true);
        panel->HandleTimeout();
        const QString path = touched.dir.file("hex.VFBP");
        QVERIFY(touched.w.WriteDesignFile(path));
        windowsteps::OpeningWindow opened;
        QVERIFY(opened.w.OpenDesign(path, false));
        const QPair<int, int> kept = BusDividers(touched.w);
        for (FormConfiguration *w : {&touched.w, &untouched.w, &opened.w})
            SetBusDividers(*w, kept.first + 1, kept.second);
        const auto number = [](const QString &text) { return TextToUInt(nullptr, text); };
        QCOMPARE(number(ParamValue(touched.page("CAN1"), "BaudRate_Division")),
                 number(ParamValue(untouched.page("CAN1"), "BaudRate_Division")));
        const QByteArray one = windowsteps::SavedWithoutLocation(touched.w, touched.dir.file("touched.VFBP"));
        const QByteArray again = windowsteps::SavedWithoutLocation(opened.w, touched.dir.file("opened.VFBP"));
        QVERIFY2(again == one, qPrintable(windowsteps::LinesThatDiffer(one, again)));
    }

    // "Reset Configuration" gives the page of a new design, a number shown in Dec among it:
    // I2C1's own address, a Hex default shown in Dec, came back as "0x0" but stayed shown in
    // Dec, and the code wrote it as 0 where the design opened again (whose file keeps nothing of
    // a default) wrote 0x0.
    void aResetPageShowsItsNumbersAsANewOne()
    {
        SetUiLanguageFlag(0);
        windowsteps::NewDesignWindow fresh("VN48C570,VN48C570RCT7,LQFP64");
        windowsteps::NewDesignWindow s("VN48C570,VN48C570RCT7,LQFP64");
        for (windowsteps::NewDesignWindow *w : {&fresh, &s})
            w->choose("I2C1", "I2C", "I2C");
        ParamSettingWidget *panel = s.page("I2C1")->ParamPanel();
        QVERIFY(panel);
        const QStringList asNew = ParamListDump(fresh.page("I2C1")->ParamPanel());
        QVERIFY(asNew.join('\n').contains("Hex"));
        panel->ParamModefySlot("OwnAddress", "0", VALUE_DECIMAL, true, true);
        panel->HandleTimeout();
        QVERIFY(ParamListDump(panel) != asNew);
        s.messages.answers.enqueue(QMessageBox::Yes);
        s.page("I2C1")->ResetConfigurationClickedSlot();
        windowsteps::LetThePagesSettle(s.w);
        QCOMPARE(ParamListDump(panel), asNew);
        QCOMPARE(s.saved("reset.VFBP"), fresh.saved("fresh.VFBP"));
    }

    // With the baud rate tolerance on, the timing found reaches a rate beside the one asked for
    // (495 for 500 kbit/s on a 192 MHz CAN FD clock): the asked rate stays, so the next rule
    // passes, which run at every pin change, and the design opened again find the same timing. The
    // rate reached was written over the asked one, and each pass searched again from it: 500, 495,
    // 490, ... kbit/s, one pin change after another.
    void aCanBaudRateWithinItsToleranceStaysAsAsked()
    {
        windowsteps::NewDesignWindow s("VN48C683,VN48C683RET7,LQFP64");
        s.check("CAN1", "Activated");
        ParamSettingWidget *panel = s.page("CAN1")->ParamPanel();
        QVERIFY(panel);
        const QString asked = ParamValue(s.page("CAN1"), "NominalBaudRate");
        panel->ParamModefySlot("BaudRate_Deviation_Tolerance", "TRUE", VALUE_DECIMAL, true, true);
        panel->HandleTimeout();
        windowsteps::LetThePagesSettle(s.w);
        const QStringList timing = {ParamValue(s.page("CAN1"), "Nominal_BTS1"), ParamValue(s.page("CAN1"), "Nominal_BTS2"),
                                    ParamValue(s.page("CAN1"), "BaudRate_Division")};
        for (const QString &step : {"PA15=GPIO_Input", "PC4=GPIO_Input", "PB4=GPIO_Input"}) {
            QVERIFY2(windowsteps::TakeWrittenStep(s.w, step), qPrintable(step));
            QCOMPARE(ParamValue(s.page("CAN1"), "NominalBaudRate"), asked);
            QCOMPARE((QStringList{ParamValue(s.page("CAN1"), "Nominal_BTS1"), ParamValue(s.page("CAN1"), "Nominal_BTS2"),
                                  ParamValue(s.page("CAN1"), "BaudRate_Division")}),
                     timing);
        }
        const QByteArray saved = s.saved("tolerance.VFBP");
        const QString differ = LinesThatDifferOnceOpenedAgain(saved, s.dir.file("tolerance.VFBP"), s.dir.file("opened.VFBP"));
        QVERIFY2(differ.isEmpty(), qPrintable(differ));
    }

    // A CAN timing chosen by hand keeps the bit rate it gives at the design's clock, and the
    // design opened again keeps that rate too: the opening sets the clock in steps, and the rate
    // met at one of them (the CAN at 74 MHz) was kept, so the clock's last step lost it and the
    // design saved again had a lost rate the window never had.
    void aCanTimingChosenByHandOpensWithTheRateItHad()
    {
        windowsteps::NewDesignWindow s("VN48C574,VN48C574VET7,LQFP100");
        QVERIFY(windowsteps::TakeWrittenStep(s.w, "CRM:HEXT=BYPASS Clock Source"));
        s.check("CAN1", "Activated");
        QVERIFY(windowsteps::TakeClockStep(s.w, "pllmult_ComboBox", "* 56"));
        ParamSettingWidget *panel = s.page("CAN1")->ParamPanel();
        QVERIFY(panel);
        panel->ParamModefySlot("BaudRate_Division", "1899", VALUE_DECIMAL, true, true);
        panel->HandleTimeout();
        windowsteps::LetThePagesSettle(s.w);
        QVERIFY(windowsteps::TakeClockStep(s.w, "hext_LineEdit", "16"));
        QVERIFY(windowsteps::TakeWrittenStep(s.w, "PA8=GPIO_Input"));
        const QByteArray saved = s.saved("chosen.VFBP");
        QVERIFY(!saved.contains("Lost_BaudRate"));
        const QString differ = LinesThatDifferOnceOpenedAgain(saved, s.dir.file("chosen.VFBP"), s.dir.file("opened.VFBP"));
        QVERIFY2(differ.isEmpty(), qPrintable(differ));
    }

    // A CAN turned off and on again starts from its default timing, no longer chosen by hand: the
    // default was shown in error against the rate the hand's timing had lost, saved as lost, and
    // changed to the hand's division once the clock gave that rate again (the design opened while
    // the CAN was off, which keeps nothing of it, had the default).
    void aCanTurnedOffAndOnForgetsTheTimingChosenByHand()
    {
        windowsteps::NewDesignWindow s;
        FormConfiguration &w = s.w;
        s.check("CAN1", "Activated");
        const QString byDefault = ParamValue(s.page("CAN1"), "BaudRate_Division");
        ParamSettingWidget *panel = s.page("CAN1")->ParamPanel();
        QVERIFY(panel);
        panel->ParamModefySlot("BaudRate_Division", "20", VALUE_DECIMAL, true, true);   // 500 kbit/s
        panel->HandleTimeout();
        QVERIFY(byDefault != "20");
        const QPair<int, int> kept = BusDividers(w);
        SetBusDividers(w, -1, 2);
        QVERIFY(s.page("CAN1")->GetIPStatus() & IP_ERROR);
        s.page("CAN1")->ModeCheckBox("Activated")->setChecked(false);
        windowsteps::LetThePagesSettle(w);
        s.check("CAN1", "Activated");
        windowsteps::LetThePagesSettle(w);
        QCOMPARE(ParamValue(s.page("CAN1"), "BaudRate_Division"), byDefault);
        QVERIFY(!(s.page("CAN1")->GetIPStatus() & IP_ERROR));
        QVERIFY(!windowsteps::SavedWithoutLocation(w, s.dir.file("on.VFBP")).contains("Lost_BaudRate"));
        SetBusDividers(w, kept.first, kept.second);
        QCOMPARE(ParamValue(s.page("CAN1"), "BaudRate_Division"), byDefault);
    }

    // A timing chosen by hand whose values are the defaults again, its rate then lost to the
    // clock: the file holds the lost rate and no timing value, and the design opened again took
    // the timing for never chosen, dropped the rate and showed no error.
    void aLostCanRateWithADefaultTimingOpensLost()
    {
        windowsteps::NewDesignWindow s;
        s.check("CAN1", "Activated");
        const QString byDefault = ParamValue(s.page("CAN1"), "BaudRate_Division");
        ParamSettingWidget *panel = s.page("CAN1")->ParamPanel();
        QVERIFY(panel);
        for (const QString &division : {QStringLiteral("20"), byDefault}) {
            panel->ParamModefySlot("BaudRate_Division", division, VALUE_DECIMAL, true, true);
            panel->HandleTimeout();
        }
        SetBusDividers(s.w, -1, 2);
        windowsteps::LetThePagesSettle(s.w);
        QCOMPARE(ParamValue(s.page("CAN1"), "BaudRate_Division"), byDefault);
        QVERIFY(s.page("CAN1")->GetIPStatus() & IP_ERROR);
        const QByteArray saved = s.saved("lost.VFBP");
        QVERIFY(saved.contains("Lost_BaudRate"));
        QVERIFY(!saved.contains("\"BaudRate_Division\""));
        windowsteps::OpeningWindow opened;
        QVERIFY(opened.w.OpenDesign(s.dir.file("lost.VFBP"), false));
        windowsteps::LetThePagesSettle(opened.w);
        IP_ModeAndConfiguration *page = windowsteps::Page(opened.w, "CAN1");
        QVERIFY(page);
        QVERIFY(page->GetIPStatus() & IP_ERROR);
        const QString differ = LinesThatDifferOnceOpenedAgain(saved, s.dir.file("lost.VFBP"), s.dir.file("opened.VFBP"));
        QVERIFY2(differ.isEmpty(), qPrintable(differ));
    }

    // Choosing a USB device class switches on the interrupt its core needs, locked while the class
    // is chosen, and the USB clock; "Disable" gives both back.
    void usbDeviceClassSwitchesItsInterruptAndClockOn_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("interrupt");
        QTest::addColumn<bool>("clockPage");   // the series' clock page models the USB clock
        QTest::newRow("device-only core") << "VN48C536E" << "VN48C536EVGT7" << "LQFP100" << "USBFS_L_CAN1_RX0_IRQ"
                                          << true;
        QTest::newRow("OTG core") << "VN48C516" << "VN48C516VGT7" << "LQFP100" << "OTGFS1_IRQ" << true;
    }
    void usbDeviceClassSwitchesItsInterruptAndClockOn()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, package);
        QFETCH(QString, interrupt);
        QFETCH(bool, clockPage);
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        QTranslator translator;
        FormConfiguration w;
        w.StartNewDesign(&translator, series, device, package);
        NvicInterruptInfo *record = Record(w, interrupt);
        QVERIFY(record);
        QVERIFY(!record->available && !record->enabled);
        QVERIFY(!w.m_clockConfig->ClockModel()->usbEnabled);

        ProComboBox *usbClass = MidPageNamed(w, "USB_DEVICE")->GetComboBoxList().first();
        for (int i = 0; i < usbClass->count() && usbClass->currentIndex() == 0; ++i)
            if (usbClass->itemText(i).startsWith("Communication Device Class"))
                usbClass->setCurrentIndex(i);
        QVERIFY(usbClass->currentIndex() > 0);
        QVERIFY(record->available && record->enabled && !record->enableEditable);
        QCOMPARE(w.m_clockConfig->ClockModel()->usbEnabled, clockPage);
        w.GetSelectIPName("NVIC");
        QCheckBox *box = w.m_nvicPage->GetNVICSettings()->EnableCheckBox(RowOf(w, interrupt));
        QVERIFY(box->isChecked() && !box->isEnabled());
        if (series == "VN48C536E") {
            // The generated set-up enables it, and the interrupt file keeps the handler that calls the stack.
            QCOMPARE(GeneratedPriorities(w).value("USBFS_L_CAN1_RX0_IRQn", -1), 0);
            GenerateCode_All_C536E_C539_V536E generator(CHIP_C536E);
            DesignSnapshot snapshot(w.Design(), w.PageRecords());
            snapshot.FillGenerator(&generator);
            QVERIFY(generator.WriteIntC(dir.path()));
            QFile intC(dir.file("vn48c536e_539_int.c"));
            QVERIFY(intC.open(QIODevice::ReadOnly));
            const QString text = QString::fromLatin1(intC.readAll());
            const int handler = text.indexOf("void USBFS_L_CAN1_RX0_IRQHandler(void)");
            QVERIFY(handler >= 0);
            QVERIFY(text.indexOf("fb_usbfs_irq_handler();", handler) > handler);
        }

        // Saved and opened again: the class still has its interrupt and its clock.
        const QString file = dir.file("usb.VFBP");
        QVERIFY(w.WriteDesignFile(file));
        QVERIFY(w.OpenDesign(file, true));
        record = Record(w, interrupt);
        QVERIFY(record->available && record->enabled);
        QCOMPARE(w.m_clockConfig->ClockModel()->usbEnabled, clockPage);

        usbClass = MidPageNamed(w, "USB_DEVICE")->GetComboBoxList().first();
        usbClass->setCurrentIndex(0);
        QVERIFY(!record->available && !record->enabled && record->enableEditable);
        QVERIFY(!w.m_clockConfig->ClockModel()->usbEnabled);
        QVERIFY(messages.texts().isEmpty());
    }
};

FORGE_TEST_CLASS(TestUserRoad)
#include "tst_UserRoad.moc"
