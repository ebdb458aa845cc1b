/*
 * Checks that ClockTreeModel turns numeric clock settings into the right macro names for a given
 * chip kind. Each test builds its own model for one kind, writes fields directly, then compares
 * the strings returned by the getters, so no state passes from one test to another. Table-driven
 * tests take their rows from the slot with the same name plus _data. Many cases sit on a limit or
 * just outside the accepted values, which pins the fallback name as well as the normal one.
 */
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockTreeModel.h"

#include <QTest>

// Qt Test finds the private slots through the meta-object and runs them, so a helper added under
// that label would run as a test too. Q_OBJECT in a .cpp file needs the matching .moc include at
// the end. QCOMPARE leaves the function at the first mismatch, so later checks in the same slot do
// not run after a failure.
class TestClockMacroNames : public QObject
{
    Q_OBJECT
private slots:
    // Pins the upper limits of the wait cycle steps, which are inclusive. The rows up to 216 fit
    // one step per 32: 128 gives 128/32 - 1 = 3 and 192 gives 5. The limit at 216 breaks that
    // pattern, because 216.001 already moves to 7.
    void flashWaitCycles_data()
    {
        QTest::addColumn<double>("sclk");
        QTest::addColumn<QString>("name");
        QTest::newRow("32") << 32.0 << "FLASH_WAIT_CYCLE_0";
        // Half a unit above the limit must move to the next step, so a fractional clock may not be
        // truncated to 32 before the lookup.
        QTest::newRow("32.5") << 32.5 << "FLASH_WAIT_CYCLE_1";
        QTest::newRow("128") << 128.0 << "FLASH_WAIT_CYCLE_3";
        QTest::newRow("192") << 192.0 << "FLASH_WAIT_CYCLE_5";
        QTest::newRow("216") << 216.0 << "FLASH_WAIT_CYCLE_6";
        QTest::newRow("216.001") << 216.001 << "FLASH_WAIT_CYCLE_7";
    }
    void flashWaitCycles()
    {
        QFETCH(double, sclk);
        QFETCH(QString, name);
        ClockTreeModel m(CHIP_C512);
        // Sets the clock directly; the getter is expected to work from this value without any
        // calculation step being called first.
        m.sclk = sclk;
        QCOMPARE(m.GetFlashWaitCycle(), name);
    }

    // 208 is an inclusive limit on this kind: exactly 208 keeps divider 2, and 208.5 needs divider
    // 3.
    void flashClockDivider()
    {
        ClockTreeModel m(CHIP_C650);
        m.sclk = 208.0;
        QCOMPARE(m.GetFlashClockDiv(), QString("FLASH_CLOCK_DIV_2"));
        m.sclk = 208.5;
        QCOMPARE(m.GetFlashClockDiv(), QString("FLASH_CLOCK_DIV_3"));
    }

    // Covers the listed dividers and the ways to end at CRM_USB_DIV_1. A fractional divider is
    // spelled with an underscore, so 2.5 becomes 2_5.
    void usbDivider_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("usbDiv");
        QTest::addColumn<int>("hickToUsb");
        QTest::addColumn<QString>("name");
        QTest::newRow("2.5") << int(CHIP_C536E) << 2.5 << 0 << "CRM_USB_DIV_2_5";
        QTest::newRow("9.0") << int(CHIP_C536E) << 9.0 << 0 << "CRM_USB_DIV_9";
        // A value past the listed 9 falls back to 1; it is not clamped to the nearest name.
        QTest::newRow("9.5") << int(CHIP_C536E) << 9.5 << 0 << "CRM_USB_DIV_1";
        QTest::newRow("1.25") << int(CHIP_C536E) << 1.25 << 0 << "CRM_USB_DIV_1";
        // The same 2.5 that gives 2_5 in the first row gives 1 here, because hickToUsb overrides
        // the divider.
        QTest::newRow("from HICK") << int(CHIP_C536E) << 2.5 << 1 << "CRM_USB_DIV_1";
        QTest::newRow("C610 never names it") << int(CHIP_C610) << 2.5 << 0 << "CRM_USB_DIV_1";
    }
    void usbDivider()
    {
        QFETCH(int, kind);
        QFETCH(double, usbDiv);
        QFETCH(int, hickToUsb);
        QFETCH(QString, name);
        ClockTreeModel m(kind);
        // Set for all rows, so the name depends on just the kind, the divider and hickToUsb.
        m.usbEnabled = true;
        m.usbDiv = usbDiv;
        m.hickToUsb = hickToUsb;
        QCOMPARE(m.GetUSBDiv(), name);
    }

    // The order matters: the first two checks need USB still disabled, where both source names are
    // empty. A null and an empty QString compare equal, so either would pass.
    void usbClockSource()
    {
        ClockTreeModel m(CHIP_C512);
        QCOMPARE(m.GetUSBClockSource(), QString());
        QCOMPARE(m.GetUSBClockSourcePLLU(), QString());
        m.usbEnabled = true;
        QCOMPARE(m.GetUSBClockSource(), QString("CRM_USB_CLOCK_SOURCE_PLL"));
        QCOMPARE(m.GetUSBClockSourcePLLU(), QString("CRM_USB_CLOCK_SOURCE_PLLU"));
        // Switches the PLLU variant of the name to HICK while USB stays enabled.
        m.hickToUsb = 1;
        QCOMPARE(m.GetUSBClockSourcePLLU(), QString("CRM_USB_CLOCK_SOURCE_HICK"));
    }

    void pllFactorNames()
    {
        ClockTreeModel m(CHIP_C512);
        // With this selection the PLL getters report the configured factors. The next test leaves
        // sclkSelect at its default and gets neutral names instead.
        m.sclkSelect = 1;
        // 7 has no FP name of its own and falls back to 1, while 30 below is accepted.
        m.pllFp = 7;
        QCOMPARE(m.GetPllFp(), QString("CRM_PLL_FP_1"));
        m.pllFp = 30;
        QCOMPARE(m.GetPllFp(), QString("CRM_PLL_FP_30"));
        m.pllFu = 11;
        QCOMPARE(m.GetPllFu(), QString("CRM_PLL_FU_11"));
        // The fallback for FU is 11, not 1. The check with 12 afterwards shows that the getter
        // does not simply return 11 every time.
        m.pllFu = 15;
        QCOMPARE(m.GetPllFu(), QString("CRM_PLL_FU_11"));
        m.pllFu = 12;
        QCOMPARE(m.GetPllFu(), QString("CRM_PLL_FU_12"));
        m.pllMs = 3;
        m.pllNs = 144;
        QCOMPARE(m.GetPllMs(), QString("3"));
        QCOMPARE(m.GetPllNs(), QString("144"));
        m.pllFr = 16;
        QCOMPARE(m.GetPllFr(), QString("CRM_PLL_FR_16"));
        // Relies on the default pllSource, so it must come before the assignment below.
        QCOMPARE(m.GetPllSource(), QString("CRM_PLL_SOURCE_HEXT"));
        m.pllSource = 1;
        QCOMPARE(m.GetPllSource(), QString("CRM_PLL_SOURCE_HICK"));
    }

    // A template line for a PLL that nothing needs is written with neutral values.
    void pllNamesNeutralWhenUnused()
    {
        ClockTreeModel m(CHIP_C650);
        // These non-neutral values must not show up in the results: 3 has to read as 1, 144 as 31,
        // and source 1 as HEXT.
        m.pllMs = 3;
        m.pllNs = 144;
        m.pllFr = 4;
        m.pllSource = 1;
        QCOMPARE(m.GetPllMs(), QString("1"));
        QCOMPARE(m.GetPllNs(), QString("31"));
        QCOMPARE(m.GetPllFr(), QString("CRM_PLL_FR_1"));
        QCOMPARE(m.GetPllFp(), QString("CRM_PLL_FP_1"));
        QCOMPARE(m.GetPllFu(), QString("CRM_PLL_FU_11"));
        QCOMPARE(m.GetPllSource(), QString("CRM_PLL_SOURCE_HEXT"));
        // The range, multiplier and HEXT divider have no neutral name on this kind and come back
        // empty.
        QCOMPARE(m.GetPllOutputRange(), QString());
        QCOMPARE(m.GetPllMult(), QString());
        QCOMPARE(m.GetHextDiv(), QString());
    }

    void multiplierNames()
    {
        ClockTreeModel m(CHIP_C536E);
        m.pllMode = 0;
        m.sclkSelect = 1;
        // Together with the default pllSource, this makes the source HEXT_DIV and lets the divider
        // be named.
        m.pllHextDiv = 1;
        m.hextDiv = 2;
        m.pllMult = 60;
        m.pllClock = 72.0;
        QCOMPARE(m.GetPllMult(), QString("CRM_PLL_MULT_60"));
        QCOMPARE(m.GetPllSource(), QString("CRM_PLL_SOURCE_HEXT_DIV"));
        QCOMPARE(m.GetHextDiv(), QString("CRM_HEXT_DIV_2"));
        QCOMPARE(m.GetPllOutputRange(), QString("CRM_PLL_OUTPUT_RANGE_LE72MHZ"));
        // 72 still belongs to the lower range and 72.5 to the upper. Changing pllClock alone is
        // enough, as the range is not worked out again from pllMult.
        m.pllClock = 72.5;
        QCOMPARE(m.GetPllOutputRange(), QString("CRM_PLL_OUTPUT_RANGE_GT72MHZ"));
    }

    // Uses the same HEXT divider settings as the previous test, but on a kind where they have no
    // effect: the divider name is empty and the source stays plain HEXT.
    void hextDividerEmptyOnMnKinds()
    {
        ClockTreeModel m(CHIP_C618);
        m.sclkSelect = 1;
        m.pllHextDiv = 1;
        m.hextDiv = 2;
        QCOMPARE(m.GetHextDiv(), QString());
        QCOMPARE(m.GetPllSource(), QString("CRM_PLL_SOURCE_HEXT"));
    }

    // The voltage depends on both kind and clock, so the same clock can give different names: 150
    // gives 1V2 on D240, and 200 gives 1V3 on C512 but 1V2 on D240.
    void ldoVoltage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("sclk");
        QTest::addColumn<QString>("name");
        QTest::newRow("D240 180") << int(CHIP_D240) << 180.0 << "PWC_LDO_OUTPUT_1V3";
        QTest::newRow("D240 150") << int(CHIP_D240) << 150.0 << "PWC_LDO_OUTPUT_1V2";
        // Going above 180 drops back to 1V2, so the 1V3 choice on D240 is a bounded range, not a
        // simple threshold.
        QTest::newRow("D240 above 180") << int(CHIP_D240) << 200.0 << "PWC_LDO_OUTPUT_1V2";
        QTest::newRow("D240 10") << int(CHIP_D240) << 10.0 << "PWC_LDO_OUTPUT_1V2";
        QTest::newRow("E033 32") << int(CHIP_E033) << 32.0 << "PWC_LDO_OUTPUT_1V1";
        QTest::newRow("E033 80") << int(CHIP_E033) << 80.0 << "PWC_LDO_OUTPUT_1V2";
        QTest::newRow("C618 121") << int(CHIP_C618) << 121.0 << "PWC_LDO_OUTPUT_1V3";
        QTest::newRow("C618 64") << int(CHIP_C618) << 64.0 << "PWC_LDO_OUTPUT_1V1";
        QTest::newRow("C512 200") << int(CHIP_C512) << 200.0 << "PWC_LDO_OUTPUT_1V3";
        QTest::newRow("C680 150") << int(CHIP_C680) << 150.0 << "PWC_LDO_OUTPUT_1V2";
        QTest::newRow("C650 240") << int(CHIP_C650) << 240.0 << "PWC_LDO_OUTPUT_1V2";
        QTest::newRow("C611 100") << int(CHIP_C611) << 100.0 << "PWC_LDO_OUTPUT_1V2";
        QTest::newRow("C536E unlisted") << int(CHIP_C536E) << 200.0 << "";
    }
    void ldoVoltage()
    {
        QFETCH(int, kind);
        QFETCH(double, sclk);
        QFETCH(QString, name);
        ClockTreeModel m(kind);
        m.sclk = sclk;
        QCOMPARE(m.GetLdoOutputVoltage(), name);
    }

    // Names exist for 2 to 31, and values outside are clamped to the nearest end. That differs
    // from the other dividers here, where an unlisted value falls back to a fixed name.
    void ertcHextDividerStaysInTable_data()
    {
        QTest::addColumn<int>("rtcDiv");
        QTest::addColumn<QString>("name");
        QTest::newRow("2") << 2 << "CRM_ERTC_CLOCK_HEXT_DIV_2";
        QTest::newRow("17") << 17 << "CRM_ERTC_CLOCK_HEXT_DIV_17";
        QTest::newRow("31") << 31 << "CRM_ERTC_CLOCK_HEXT_DIV_31";
        QTest::newRow("1 takes the lowest") << 1 << "CRM_ERTC_CLOCK_HEXT_DIV_2";
        QTest::newRow("-100 takes the lowest") << -100 << "CRM_ERTC_CLOCK_HEXT_DIV_2";
        QTest::newRow("32 takes the highest") << 32 << "CRM_ERTC_CLOCK_HEXT_DIV_31";
        QTest::newRow("1000000 takes the highest") << 1000000 << "CRM_ERTC_CLOCK_HEXT_DIV_31";
    }
    void ertcHextDividerStaysInTable()
    {
        QFETCH(int, rtcDiv);
        QFETCH(QString, name);
        ClockTreeModel m(CHIP_C650);
        m.rtcDiv = rtcDiv;
        QCOMPARE(m.GetERTCHextDiv(), name);
    }

    void peripheralSources()
    {
        ClockTreeModel m(CHIP_C618);
        m.rtcSelect = 0;
        QCOMPARE(m.GetRTCClockSource(), QString("CRM_RTC_CLOCK_LICK"));
        QCOMPARE(m.GetERTCClockSource(), QString("CRM_ERTC_CLOCK_LICK"));
        m.rtcSelect = 1;
        QCOMPARE(m.GetRTCClockSource(), QString("CRM_RTC_CLOCK_LEXT"));
        QCOMPARE(m.GetERTCClockSource(), QString("CRM_ERTC_CLOCK_LEXT"));
        m.rtcSelect = 2;
        QCOMPARE(m.GetRTCClockSource(), QString("CRM_RTC_CLOCK_HEXT_DIV"));
        // An unlisted selection falls back differently in the two getters: LEXT for RTC, LICK for
        // ERTC. Sharing one default between them would break one of these checks.
        m.rtcSelect = 7;
        QCOMPARE(m.GetRTCClockSource(), QString("CRM_RTC_CLOCK_LEXT"));
        QCOMPARE(m.GetERTCClockSource(), QString("CRM_ERTC_CLOCK_LICK"));

        m.usart3ClockSelect = 4;
        QCOMPARE(m.GetUSART3ClockSource(), QString("CRM_USART_CLOCK_SOURCE_HICK"));
        // 9 is unlisted and falls back to PCLK.
        m.usart1ClockSelect = 9;
        QCOMPARE(m.GetUSART1ClockSource(), QString("CRM_USART_CLOCK_SOURCE_PCLK"));
        m.i2c1ClockSelect = 2;
        QCOMPARE(m.GetI2C1ClockSource(), QString("CRM_I2C_CLOCK_SOURCE_HICK48"));
        m.i2sf5ClockSelect = 3;
        QCOMPARE(m.GetI2SF5ClockSource(), QString("CRM_I2SF5_CLOCK_SOURCE_EXTERNAL"));
        m.adcClockSelect = 1;
        QCOMPARE(m.GetADCClockSource(), QString("CRM_ADC_CLOCK_SOURCE_PLLCLK"));
        m.adcDiv = 16;
        QCOMPARE(m.GetADCDiv(), QString("CRM_ADC_DIV_16"));
    }

    // Selection 1 is the one that depends on the kind: PLLU on C680, PLL on C611. The unlisted 3
    // falls back to HEXT.
    void canSources_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("select");
        QTest::addColumn<QString>("name");
        QTest::newRow("C680 PLLU") << int(CHIP_C680) << 1 << "CRM_CAN_CLOCK_SOURCE_PLLU";
        QTest::newRow("C611 PLL") << int(CHIP_C611) << 1 << "CRM_CAN_CLOCK_SOURCE_PLL";
        QTest::newRow("PCLK") << int(CHIP_C683) << 2 << "CRM_CAN_CLOCK_SOURCE_PCLK";
        QTest::newRow("HEXT") << int(CHIP_D240) << 0 << "CRM_CAN_CLOCK_SOURCE_HEXT";
        QTest::newRow("unlisted") << int(CHIP_D240) << 3 << "CRM_CAN_CLOCK_SOURCE_HEXT";
    }
    void canSources()
    {
        QFETCH(int, kind);
        QFETCH(int, select);
        QFETCH(QString, name);
        ClockTreeModel m(kind);
        m.can2ClockSelect = select;
        QCOMPARE(m.GetCAN2ClockSource(), name);
        // The getter that takes the selection as an argument must agree with the one that reads
        // can2ClockSelect.
        QCOMPARE(m.GetCANClockSource(select), name);
    }

    void busDividers()
    {
        ClockTreeModel m(CHIP_C680);
        m.ahbDiv = 64;
        m.apb1Div = 16;
        // 3 is not a listed divider, so the name falls back to 1.
        m.apb2Div = 3;
        m.apb3Div = 4;
        m.sclkHextDiv = 32;
        // 32 is accepted for the HEXT divider but not for the HICK one, which falls back to 1.
        m.sclkHickDiv = 32;
        QCOMPARE(m.GetAHBDiv(), QString("CRM_AHB_DIV_64"));
        QCOMPARE(m.GetAPB1Div(), QString("CRM_APB1_DIV_16"));
        QCOMPARE(m.GetAPB2Div(), QString("CRM_APB2_DIV_1"));
        QCOMPARE(m.GetAPB3Div(), QString("CRM_APB3_DIV_4"));
        QCOMPARE(m.GetHextSclkDiv(), QString("CRM_HEXT_SCLK_DIV_32"));
        QCOMPARE(m.GetHickSclkDiv(), QString("CRM_HICK_SCLK_DIV_1"));
    }

    // Each expected string holds six names separated by spaces, in the order in which
    // clockOutput() joins them: pin, pin source, port, port clock, mux, clock source. Pin 5 on
    // C618, for example, must resolve to pin 2 of GPIOF.
    void clockOutput_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("pin");
        QTest::addColumn<int>("select");
        QTest::addColumn<QString>("names");
        QTest::newRow("pin 1") << int(CHIP_C618) << 1 << 10
                               << "GPIO_PINS_8 GPIO_PINS_SOURCE8 GPIOA CRM_GPIOA_PERIPH_CLOCK GPIO_MUX_0 CRM_CLKOUT_PLL";
        QTest::newRow("pin 5") << int(CHIP_C618) << 5 << 11
                               << "GPIO_PINS_2 GPIO_PINS_SOURCE2 GPIOF CRM_GPIOF_PERIPH_CLOCK GPIO_MUX_0 CRM_CLKOUT_USBFS";
        QTest::newRow("pin 6") << int(CHIP_C618) << 6 << 12
                               << "GPIO_PINS_4 GPIO_PINS_SOURCE4 GPIOE CRM_GPIOE_PERIPH_CLOCK GPIO_MUX_0 CRM_CLKOUT_NOCLK";
        // An unlisted pin number resolves to pin 0 of GPIOA, so the getters still return complete
        // names.
        QTest::newRow("pin 9 unlisted") << int(CHIP_C618) << 9 << 0
                                        << "GPIO_PINS_0 GPIO_PINS_SOURCE0 GPIOA CRM_GPIOA_PERIPH_CLOCK GPIO_MUX_0 CRM_CLKOUT_NOCLK";
        // The mux depends on the kind: 5 for this row and 3 for E033, against 0 in the other rows.
        QTest::newRow("C610 pin 2") << int(CHIP_C610) << 2 << 3
                                    << "GPIO_PINS_9 GPIO_PINS_SOURCE9 GPIOA CRM_GPIOA_PERIPH_CLOCK GPIO_MUX_5 CRM_CLKOUT_HICK";
        // Selection 3 means HICK48 here, but plain HICK on C610 in the row above.
        QTest::newRow("C611 HICK48") << int(CHIP_C611) << 3 << 3
                                     << "GPIO_PINS_13 GPIO_PINS_SOURCE13 GPIOB CRM_GPIOB_PERIPH_CLOCK GPIO_MUX_0 CRM_CLKOUT_HICK48";
        QTest::newRow("E033 pin 3") << int(CHIP_E033) << 3 << 9
                                    << "GPIO_PINS_13 GPIO_PINS_SOURCE13 GPIOB CRM_GPIOB_PERIPH_CLOCK GPIO_MUX_3 CRM_CLKOUT_PLL_DIV_4";
        QTest::newRow("C620 pin 4") << int(CHIP_C620) << 4 << 8
                                    << "GPIO_PINS_9 GPIO_PINS_SOURCE9 GPIOC CRM_GPIOC_PERIPH_CLOCK GPIO_MUX_0 CRM_CLKOUT_PLL_DIV_2";
    }
    void clockOutput()
    {
        QFETCH(int, kind);
        QFETCH(int, pin);
        QFETCH(int, select);
        QFETCH(QString, names);
        ClockTreeModel m(kind);
        m.clkoutPin = pin;
        m.clkoutSelect = select;
        const QStringList got = {m.GetClkoutPins(), m.GetClkoutPinSource(), m.GetClkoutPort(),
                                 m.GetClkoutPortClock(), m.GetClkoutMux(), m.GetClkoutSource()};
        QCOMPARE(got.join(' '), names);
    }

    void clockOutputDividers()
    {
        // The model can be const because these getters take the divider or index as an argument
        // and change nothing. Unlisted arguments, such as 3, 6 and index 3, fall back to 1.
        const ClockTreeModel m(CHIP_C650);
        QCOMPARE(m.GetClkoutDiv(512), QString("CRM_CLKOUT_DIV_512"));
        QCOMPARE(m.GetClkoutDiv(3), QString("CRM_CLKOUT_DIV_1"));
        QCOMPARE(m.GetClkoutDiv1(5), QString("CRM_CLKOUT_DIV1_5"));
        QCOMPARE(m.GetClkoutDiv1(6), QString("CRM_CLKOUT_DIV1_1"));
        QCOMPARE(m.GetClkoutDiv2(64), QString("CRM_CLKOUT_DIV2_64"));
        QCOMPARE(m.GetClkoutIndex(2), QString("CRM_CLKOUT_INDEX_2"));
        QCOMPARE(m.GetClkoutIndex(3), QString("CRM_CLKOUT_INDEX_1"));
    }

    // The first output has its own pin numbering, separate from clkoutPin: 2 is pin 4 of GPIOE and
    // 3 is pin 0 of GPIOA. The two outputs also use separate select fields and name prefixes,
    // CLKOUT1 and CLKOUT2.
    void twoClockOutputs()
    {
        ClockTreeModel m(CHIP_C650);
        m.clkout1Pin = 2;
        m.clkout1Select = 3;
        m.clkout2Select = 7;
        QCOMPARE(m.GetClkout1Pins(), QString("GPIO_PINS_4"));
        QCOMPARE(m.GetClkout1PinSource(), QString("GPIO_PINS_SOURCE4"));
        QCOMPARE(m.GetClkout1Port(), QString("GPIOE"));
        QCOMPARE(m.GetClkout1PortClock(), QString("CRM_GPIOE_PERIPH_CLOCK"));
        QCOMPARE(m.GetClkout1Mux(), QString("GPIO_MUX_0"));
        QCOMPARE(m.GetClkout1Source(), QString("CRM_CLKOUT1_PLL"));
        QCOMPARE(m.GetClkout2Source(), QString("CRM_CLKOUT2_LEXT"));
        m.clkout1Pin = 3;
        m.clkout2Select = 8;
        QCOMPARE(m.GetClkout1Port(), QString("GPIOA"));
        QCOMPARE(m.GetClkout1Pins(), QString("GPIO_PINS_0"));
        QCOMPARE(m.GetClkout2Source(), QString("CRM_CLKOUT2_SCLK"));
    }
};

FORGE_TEST_CLASS(TestClockMacroNames)
#include "tst_ClockMacroNames.moc"
