/*
 * Pins the length, order and spelling of the name tables, together with the functions that search
 * them. NameAt picks by position and NameOfNumber by the number a name ends in, and both fall back
 * to the first entry when nothing fits. TrailingNumberOfName extracts that number, or gives -1.
 * Since positions carry meaning, reordering a table or inserting an entry changes which name a
 * caller gets, and the position tests are there to catch it.
 */
#include "TestRegistry.h"
#include "chipdb/ConstantTables.h"

#include <QTest>

#include <iterator>

class TestConstantTables : public QObject
{
    Q_OBJECT
private slots:
    void tableSizes()
    {
        // Sixteen numbered pins at positions 0 to 15, then the entry for all pins at 16.
        QCOMPARE(std::size(GpioPinNames), std::size_t(17));
        QCOMPARE(QString(GpioPinNames[16]), QString("GPIO_PINS_ALL"));
        // Dividers 2 to 31 make 30 entries, so the ends sit at position = divider - 2: 2 at 0 and
        // 31 at 29.
        QCOMPARE(std::size(ErtcHextDivNames), std::size_t(30));
        QCOMPARE(QString(ErtcHextDivNames[0]), QString("CRM_ERTC_CLOCK_HEXT_DIV_2"));
        QCOMPARE(QString(ErtcHextDivNames[29]), QString("CRM_ERTC_CLOCK_HEXT_DIV_31"));
        QCOMPARE(std::size(UsbDivNames), std::size_t(17));
        QCOMPARE(std::size(PllFpNames), std::size_t(16));
        QCOMPARE(QString(PllFpNames[15]), QString("CRM_PLL_FP_30"));
        QCOMPARE(std::size(ClkoutSourceNames), std::size_t(13));
        QCOMPARE(QString(ClkoutSourceNames[12]), QString("CRM_CLKOUT_HICK48"));
        QCOMPARE(QString(HextDivPrefix), QString("CRM_HEXT_DIV_"));
        QCOMPARE(QString(PllMultPrefix), QString("CRM_PLL_MULT_"));
    }

    // Numbered tables whose position equals the number in every entry.
    void numberEqualsPosition()
    {
        for (std::size_t i = 0; i < std::size(FlashWaitCycleNames); ++i)
            QCOMPARE(TrailingNumberOfName(FlashWaitCycleNames[i]), int(i));
        // Stops at 16 and not at the table size, because the 17th pin entry, GPIO_PINS_ALL, ends
        // in no number.
        for (std::size_t i = 0; i < 16; ++i) {
            QCOMPARE(TrailingNumberOfName(GpioPinNames[i]), int(i));
            QCOMPARE(TrailingNumberOfName(GpioMuxNames[i]), int(i));
            // Compared as a whole string, since TrailingNumberOfName gives -1 for these names: no
            // underscore stands before their digits.
            QCOMPARE(QString(GpioPinSourceNames[i]), QString("GPIO_PINS_SOURCE%1").arg(i));
        }
        for (std::size_t i = 0; i < std::size(GpioPortNames); ++i) {
            // Position 2 gives 'C', hence GPIOC and CRM_GPIOC_PERIPH_CLOCK. The loop runs over the
            // length of the port table, so the clock table needs at least as many entries.
            const QChar port = QChar('A' + int(i));
            QCOMPARE(QString(GpioPortNames[i]), QString("GPIO") + port);
            QCOMPARE(QString(GpioPortClockNames[i]), QString("CRM_GPIO%1_PERIPH_CLOCK").arg(port));
        }
    }

    void usbDividerHalfSteps()
    {
        // The dividers go from 1 to 9 in steps of a half, which makes 17 entries, with position =
        // (divider - 1) * 2: 1.5 is at 1, 2.5 at 3 and 9 at 16. An underscore stands for the
        // decimal point.
        QCOMPARE(QString(UsbDivNames[1]), QString("CRM_USB_DIV_1_5"));
        QCOMPARE(QString(UsbDivNames[3]), QString("CRM_USB_DIV_2_5"));
        QCOMPARE(QString(UsbDivNames[16]), QString("CRM_USB_DIV_9"));
    }

    void lookupByNumber_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        // The FU table runs 11, 13, 12, 14, so a position cannot be worked out from the number and
        // the lookup has to go by the names. An unlisted number such as 15 gives the first entry,
        // FU_11, and not the nearest one.
        QTest::newRow("FU 12 is position 2") << "fu" << 12 << "CRM_PLL_FU_12";
        QTest::newRow("FU 13 is position 1") << "fu" << 13 << "CRM_PLL_FU_13";
        QTest::newRow("FU 15 unlisted") << "fu" << 15 << "CRM_PLL_FU_11";
        QTest::newRow("AHB 512") << "ahb" << 512 << "CRM_AHB_DIV_512";
        QTest::newRow("AHB 32 unlisted") << "ahb" << 32 << "CRM_AHB_DIV_1";
        QTest::newRow("AHB 0") << "ahb" << 0 << "CRM_AHB_DIV_1";
        QTest::newRow("ADC 12") << "adc" << 12 << "CRM_ADC_DIV_12";
        QTest::newRow("ADC 1 unlisted") << "adc" << 1 << "CRM_ADC_DIV_2";
        QTest::newRow("FR 32") << "fr" << 32 << "CRM_PLL_FR_32";
        QTest::newRow("FP 7 unlisted") << "fp" << 7 << "CRM_PLL_FP_1";
        QTest::newRow("negative") << "fr" << -4 << "CRM_PLL_FR_1";
    }
    void lookupByNumber()
    {
        QFETCH(QString, table);
        QFETCH(int, value);
        QFETCH(QString, name);
        // NameOfNumber takes the array without a separate length, so a row carries a short key and
        // this chain names the array itself. The last branch takes any other key as the FP table,
        // so a new table needs its own branch.
        QString got;
        if (table == "fu")
            got = NameOfNumber(PllFuNames, value);
        else if (table == "ahb")
            got = NameOfNumber(AhbDivNames, value);
        else if (table == "adc")
            got = NameOfNumber(AdcDivNames, value);
        else if (table == "fr")
            got = NameOfNumber(PllFrNames, value);
        else
            got = NameOfNumber(PllFpNames, value);
        QCOMPARE(got, name);
    }

    void lookupByPositionOutsideGivesFirst()
    {
        // The table has five entries: 4 is the last valid position, 5 is one past the end and -1
        // lies before the start.
        QCOMPARE(NameAt(UsartClockSourceNames, 4), QString("CRM_USART_CLOCK_SOURCE_HICK"));
        QCOMPARE(NameAt(UsartClockSourceNames, 5), QString("CRM_USART_CLOCK_SOURCE_PCLK"));
        QCOMPARE(NameAt(UsartClockSourceNames, -1), QString("CRM_USART_CLOCK_SOURCE_PCLK"));
    }

    // Tables read by position: the order is what the clock model's selects mean.
    void positionTables_data()
    {
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<QString>("entries");
        // Copies the names into a QStringList, a type that a test data column can hold, so arrays
        // of different lengths share one test.
        const auto rows = [](const char *const *t, std::size_t n) {
            QStringList out;
            for (std::size_t i = 0; i < n; ++i)
                out << QString(t[i]);
            return out;
        };
// #T makes the table's name the row name, so a failure tells which table moved. std::size needs
// the array itself, so the length is taken here, before the array decays to a pointer inside the
// lambda.
#define ROW(T, E) QTest::newRow(#T) << rows(T, std::size(T)) << QString(E)
        ROW(AdcClockSourceNames, "CRM_ADC_CLOCK_SOURCE_HCLK CRM_ADC_CLOCK_SOURCE_PLLCLK");
        ROW(CanClockSourceNames,
            "CRM_CAN_CLOCK_SOURCE_HEXT CRM_CAN_CLOCK_SOURCE_PLL CRM_CAN_CLOCK_SOURCE_PCLK CRM_CAN_CLOCK_SOURCE_PLLU");
        ROW(Clkout1SourceNames, "CRM_CLKOUT1_HICK CRM_CLKOUT1_LEXT CRM_CLKOUT1_HEXT CRM_CLKOUT1_PLL");
        // Where a list goes over several lines, each piece but the last must end in a blank,
        // because adjacent literals are joined as they stand and two names would run together.
        ROW(Clkout2SourceNames, "CRM_CLKOUT2_SCLK CRM_CLKOUT2_HEXT CRM_CLKOUT2_PLL CRM_CLKOUT2_USB CRM_CLKOUT2_HICK "
                                "CRM_CLKOUT2_ADC CRM_CLKOUT2_LICK CRM_CLKOUT2_LEXT");
        ROW(ClkoutSourceNames, "CRM_CLKOUT_NOCLK CRM_CLKOUT_LICK CRM_CLKOUT_LEXT CRM_CLKOUT_HICK CRM_CLKOUT_HEXT "
                               "CRM_CLKOUT_SCLK CRM_CLKOUT_USB CRM_CLKOUT_ADC CRM_CLKOUT_PLL_DIV_2 "
                               "CRM_CLKOUT_PLL_DIV_4 CRM_CLKOUT_PLL CRM_CLKOUT_USBFS CRM_CLKOUT_HICK48");
        ROW(ClkoutIndexNames, "CRM_CLKOUT_INDEX_1 CRM_CLKOUT_INDEX_2");
        ROW(ErtcClockSourceNames, "CRM_ERTC_CLOCK_LICK CRM_ERTC_CLOCK_LEXT CRM_ERTC_CLOCK_HEXT_DIV");
        ROW(FlashClockDivNames, "FLASH_CLOCK_DIV_2 FLASH_CLOCK_DIV_3");
        ROW(I2cClockSourceNames, "CRM_I2C_CLOCK_SOURCE_PCLK CRM_I2C_CLOCK_SOURCE_SCLK CRM_I2C_CLOCK_SOURCE_HICK48 "
                                 "CRM_I2C_CLOCK_SOURCE_HICK");
        ROW(I2sf5ClockSourceNames, "CRM_I2SF5_CLOCK_SOURCE_PLLP CRM_I2SF5_CLOCK_SOURCE_SCLK "
                                   "CRM_I2SF5_CLOCK_SOURCE_HICK CRM_I2SF5_CLOCK_SOURCE_EXTERNAL");
        ROW(LdoOutputNames, "PWC_LDO_OUTPUT_1V3 PWC_LDO_OUTPUT_1V2 PWC_LDO_OUTPUT_1V1");
        ROW(RtcClockSourceNames, "CRM_RTC_CLOCK_LEXT CRM_RTC_CLOCK_LICK CRM_RTC_CLOCK_HEXT_DIV");
        ROW(UsartClockSourceNames, "CRM_USART_CLOCK_SOURCE_PCLK CRM_USART_CLOCK_SOURCE_SCLK "
                                   "CRM_USART_CLOCK_SOURCE_HICK48 CRM_USART_CLOCK_SOURCE_LEXT "
                                   "CRM_USART_CLOCK_SOURCE_HICK");
        ROW(UsbClockSourceNames, "CRM_USB_CLOCK_SOURCE_PLL CRM_USB_CLOCK_SOURCE_HICK");
        ROW(UsbClockSourcePlluNames, "CRM_USB_CLOCK_SOURCE_PLLU CRM_USB_CLOCK_SOURCE_HICK");
        ROW(PllOutputRangeNames, "CRM_PLL_OUTPUT_RANGE_LE72MHZ CRM_PLL_OUTPUT_RANGE_GT72MHZ");
        ROW(PllSourceNames, "CRM_PLL_SOURCE_HEXT CRM_PLL_SOURCE_HEXT_DIV CRM_PLL_SOURCE_HICK");
        ROW(PllFuNames, "CRM_PLL_FU_11 CRM_PLL_FU_13 CRM_PLL_FU_12 CRM_PLL_FU_14 CRM_PLL_FU_16 CRM_PLL_FU_18 "
                        "CRM_PLL_FU_20");
#undef ROW
    }
    void positionTables()
    {
        QFETCH(QStringList, table);
        QFETCH(QString, entries);
        // The names contain no blanks, so one comparison of the joined text covers order, count
        // and spelling.
        QCOMPARE(table.join(' '), entries);
    }

    void trailingNumber()
    {
        // The number counts only when its digits end the name and follow an underscore. GT72MHZ
        // ends in letters, SOURCE9 has no underscore before the 9, and DIV2_256 yields just the
        // last group, 256. A null pointer is accepted and gives -1 as well.
        QCOMPARE(TrailingNumberOfName("CRM_PLL_OUTPUT_RANGE_GT72MHZ"), -1);
        QCOMPARE(TrailingNumberOfName("GPIO_PINS_SOURCE9"), -1);
        QCOMPARE(TrailingNumberOfName("CRM_CLKOUT_DIV2_256"), 256);
        QCOMPARE(TrailingNumberOfName("ENDS_"), -1);
        QCOMPARE(TrailingNumberOfName(nullptr), -1);
    }
};

FORGE_TEST_CLASS(TestConstantTables)
#include "tst_ConstantTables.moc"
