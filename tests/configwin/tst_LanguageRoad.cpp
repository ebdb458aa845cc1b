// The interface language is the user's to switch at any time: a road of choices taken partly in
// Chinese (the language switched halfway, or started in and switched away and back) must save and
// generate what the same road saves and generates in English throughout, a switch itself changing
// nothing; and chosen cases of what such roads found.
// LANGUAGE_ROAD_SEED replays one seed, LOOKING_ROAD_DEVICE="SERIES,DEVICE,PACKAGE" takes it to
// another chip, LOOKING_ROAD_STEPS=N makes it longer.
#include "TestRegistry.h"
#include "WindowSteps.h"
#include "chipdb/UiLanguage.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/peripheral/OneParamWidget.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/system/GPIOSettingWidget.h"
#include "pages/system/GPIO_Configuration.h"
#include "services/AppPaths.h"
#include "widgets/CustomLineEdit.h"
#include "widgets/CustomTabWidget.h"
#include "widgets/GPIOControlDelegate.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTest>

using namespace windowsteps;

namespace {

struct RoadResult : RoadOutcome {
    QString failure;
};

// The road of the seed on a new design, started in Chinese or English; at each of the steps named
// the language switches to the other one.
RoadResult Walk(const QStringList &chip, quint32 seed, int steps, bool inChinese, const QVector<int> &switches)
{
    RoadResult r;
    // The language flag and the translation agree, as the program's start makes them.
    SetUiLanguageFlag(inChinese ? 1 : 0);
    // The switch reloads the window's translator in place: it is installed.
    NewDesignWindow d(qPrintable(chip.at(0)), qPrintable(chip.at(1)), qPrintable(chip.at(2)),
                      inChinese ? ":/image/tr_zh.qm" : ":/image/tr_en.qm");
    if (!d.installed) {
        r.failure = "no translation";
        return r;
    }
    QRandomGenerator random(seed);
    for (int step = 0; step < steps; ++step) {
        if (switches.contains(step)) {
            QCoreApplication::processEvents();
            const QByteArray before = d.saved("before.VFBP");
            const int to = UiLanguageFlag == 0 ? 1 : 0;
            d.messages.answers.enqueue(QMessageBox::Yes);
            (to == 1 ? d.w.m_chineseAction : d.w.m_englishAction)->trigger();
            if (UiLanguageFlag != to) {
                r.failure = "the language did not switch";
                break;
            }
            QCoreApplication::processEvents();
            const QByteArray after = d.saved("switched.VFBP");
            if (after != before) {
                r.failure = QStringLiteral("the switch before step %1 changed the design:\n").arg(step + 1)
                            + LinesThatDiffer(before, after);
                break;
            }
        }
        r.road << TakeRoadStep(d.w, random);
    }
    if (r.failure.isEmpty())
        FinishRoad(d.w, d.messages, d.dir.file("road.VFBP"), &r);
    SetUiLanguageFlag(0);
    return r;
}

// The GPIO page's line of the pin: the texts its pull type editor offers, after choosing the
// one at `choose` (none when negative).
QStringList PullTypesOffered(FormConfiguration &w, const QString &pin, int choose = -1)
{
    w.GetSelectIPName(QStringLiteral("GPIO"));
    GPIOSettingWidget *table = w.m_gpioPage->GpioTable();
    QTableWidget *cells = table->Table();
    for (int line = 0; line < cells->rowCount(); ++line) {
        if (cells->item(line, GPIOSettingWidget::PinNameColumn)->text() != pin)
            continue;
        table->TableLineClickedSlot(line, GPIOSettingWidget::PullColumn);
        QWidget parent;
        std::unique_ptr<QWidget> editor(table->Delegate()->createEditor(
            &parent, QStyleOptionViewItem(), cells->model()->index(line, GPIOSettingWidget::PullColumn)));
        auto *combo = qobject_cast<QComboBox *>(editor.get());
        QStringList texts;
        for (int i = 0; combo && i < combo->count(); ++i)
            texts << combo->itemText(i);
        if (choose >= 0 && choose < texts.size())
            cells->item(line, GPIOSettingWidget::PullColumn)->setText(texts.at(choose));
        return texts;
    }
    return {};
}

} // namespace

class TestLanguageRoad : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { SetUiLanguageFlag(0); }

    // A pin set up after a switch offers its settings in the new language, and the one chosen is
    // kept, also where a pin of the same GPIO mode was set up before the switch.
    void aPinSetUpAfterASwitchTakesItsSettingsInTheNewLanguage_data()
    {
        QTest::addColumn<bool>("fromChinese");
        QTest::newRow("English to Chinese") << false;
        QTest::newRow("Chinese to English") << true;
    }
    void aPinSetUpAfterASwitchTakesItsSettingsInTheNewLanguage()
    {
        QFETCH(bool, fromChinese);
        SetUiLanguageFlag(fromChinese ? 1 : 0);
        NewDesignWindow d("VN48C512", "VN48C512VET7", "LQFP100", fromChinese ? ":/image/tr_zh.qm" : ":/image/tr_en.qm");
        QVERIFY(d.installed);
        QVERIFY(ChooseOnPin(d.w, "PA9", "USART1_TX"));
        const QStringList before = PullTypesOffered(d.w, "PA9");
        const QStringList english = {"No pull", "Pull-up", "Pull-down"};
        const QStringList chinese = {QString::fromUtf8("无上下拉"), QString::fromUtf8("上拉"), QString::fromUtf8("下拉")};
        QCOMPARE(before, fromChinese ? chinese : english);
        d.messages.answers.enqueue(QMessageBox::Yes);
        (fromChinese ? d.w.m_englishAction : d.w.m_chineseAction)->trigger();
        QCOMPARE(UiLanguageFlag, fromChinese ? 0 : 1);
        QCOMPARE(PullTypesOffered(d.w, "PA9"), fromChinese ? english : chinese);
        QVERIFY(ChooseOnPin(d.w, "PC10", "USART3_TX"));
        QCOMPARE(PullTypesOffered(d.w, "PC10", 2), fromChinese ? english : chinese);
        QCoreApplication::processEvents();
        const QByteArray saved = d.saved("switched.VFBP");
        const QString element = QString::fromUtf8(saved).section("<Signal SignalName=\"USART3_TX\" PinName=\"PC10\">", 1)
                                    .section("</Signal>", 0, 0);
        QVERIFY2(element.contains("<Parameters name=\"GPIO_PullType_Set\" value=\"GPIO_PULL_DOWN\"/>"),
                 qPrintable(element));
    }

    // A FreeRTOS value out of its limits marks the page in error; the page turned off (its values
    // back to their defaults when turned on) is no longer in error, also where the language was
    // switched meanwhile, and its tabs then show the new language's captions.
    void aPageInErrorTurnedOffAndOnAcrossASwitchIsNoLongerInError_data()
    {
        QTest::addColumn<bool>("fromChinese");
        QTest::addColumn<bool>("switching");
        QTest::newRow("English") << false << false;
        QTest::newRow("English to Chinese") << false << true;
        QTest::newRow("Chinese to English") << true << true;
    }
    void aPageInErrorTurnedOffAndOnAcrossASwitchIsNoLongerInError()
    {
        QFETCH(bool, fromChinese);
        QFETCH(bool, switching);
        SetUiLanguageFlag(fromChinese ? 1 : 0);
        NewDesignWindow d("VN48C611", "VN48C611VCT7", "LQFP100", fromChinese ? ":/image/tr_zh.qm" : ":/image/tr_en.qm");
        QVERIFY(d.installed);
        Mid_ModeAndConfiguration *rtos = nullptr;
        for (Mid_ModeAndConfiguration *page : d.w.m_midPages)
            if (page->PageName() == "FREERTOS")
                rtos = page;
        QVERIFY(rtos);
        d.w.GetSelectIPName("FREERTOS");
        ProCheckBox *used = rtos->GetCheckBoxList().value(0);
        QVERIFY(used && !used->isChecked());
        const auto typeMaxPriorities = [&](const QString &text) {
            for (OneParamWidget *row : ParameterRows(rtos))
                if (row->GetRefParameter().Name == "configMAX_PRIORITIES") {
                    row->LineEdit()->setText(text);
                    row->Value_LineEdit_editingFinished();
                    return true;
                }
            return false;
        };
        used->click();
        // Below the timer task's priority.
        QVERIFY(typeMaxPriorities("2"));
        LetThePagesSettle(d.w);
        QVERIFY(rtos->PageStatus() & IP_ERROR);
        used->click();
        LetThePagesSettle(d.w);
        if (switching) {
            d.messages.answers.enqueue(QMessageBox::Yes);
            (fromChinese ? d.w.m_englishAction : d.w.m_chineseAction)->trigger();
            QCOMPARE(UiLanguageFlag, fromChinese ? 0 : 1);
        }
        d.w.GetSelectIPName("FREERTOS");
        used->click();
        LetThePagesSettle(d.w);
        QVERIFY(!(rtos->PageStatus() & IP_ERROR));
        QStringList captions;
        for (int i = 0; i < rtos->ParamTabWidget()->count(); ++i)
            captions << rtos->ParamTabWidget()->tabText(i);
        const bool chinese = fromChinese != switching;
        QVERIFY2(captions.contains(chinese ? QString::fromUtf8("定时器与中断") : QString("Timers and Interrupts")),
                 qPrintable(captions.join(", ")));
    }

    void aRoadPartlyInChineseIsTheRoadInEnglish_data() { AddRoadChipRows(); }
    void aRoadPartlyInChineseIsTheRoadInEnglish()
    {
        QFETCH(QString, chip);
        QFETCH(int, seed);
        if (qEnvironmentVariable("LOOKING_ROAD_DEVICE").split(',').size() == 3)
            chip = qEnvironmentVariable("LOOKING_ROAD_DEVICE");
        const quint32 used = qEnvironmentVariableIsSet("LANGUAGE_ROAD_SEED")
                                 ? qEnvironmentVariable("LANGUAGE_ROAD_SEED").toUInt()
                                 : quint32(seed);
        const int steps = qEnvironmentVariableIntValue("LOOKING_ROAD_STEPS") > 0
                              ? qEnvironmentVariableIntValue("LOOKING_ROAD_STEPS")
                              : 40;
        const RoadResult english = Walk(chip.split(','), used, steps, false, {});
        QVERIFY2(english.failure.isEmpty(), qPrintable(english.failure));
        // Odd seeds start in Chinese (the program's first language) and switch to English and back;
        // even ones switch to Chinese halfway.
        const RoadResult switched = used % 2 ? Walk(chip.split(','), used, steps, true, {steps / 3, 2 * steps / 3})
                                             : Walk(chip.split(','), used, steps, false, {steps / 2});
        const QString named = QStringLiteral("%1 seed %2 (LANGUAGE_ROAD_SEED), after %3")
                                  .arg(chip.section(',', 1, 1))
                                  .arg(used)
                                  .arg(switched.road.join(", "));
        QVERIFY2(switched.failure.isEmpty(), qPrintable(switched.failure + "\n" + named));
        // Whole: a failure's message is cut short.
        if (switched.saved != english.saved || switched.asked != english.asked || switched.code != english.code)
            qWarning().noquote() << "road:" << switched.road.join(", ");
        // Steps that show a value name it in the language of the moment; their number and the
        // pages they reach are the same.
        QCOMPARE(switched.road.size(), english.road.size());
        for (int i = 0; i < english.road.size(); ++i)
            QVERIFY2(switched.road.at(i).section(' ', 0, 0) == english.road.at(i).section(' ', 0, 0),
                     qPrintable(QStringLiteral("step %1 differs: in English %2, after the switch %3\n")
                                    .arg(i + 1)
                                    .arg(english.road.at(i), switched.road.at(i))
                                + named));
        QVERIFY2(switched.saved == english.saved,
                 qPrintable("saved after the switch:\n" + LinesThatDiffer(english.saved, switched.saved) + "\n" + named));
        // Their texts are the language's.
        QVERIFY2(switched.asked.size() == english.asked.size(),
                 qPrintable("asked in English: " + english.asked.join('\n') + "\nafter the switch: "
                            + switched.asked.join('\n') + "\n" + named));
        QVERIFY2(switched.code == english.code,
                 qPrintable(CodeThatDiffers(english.code, switched.code, "in English", "after the switch") + "\n"
                            + named));
    }
};

FORGE_TEST_CLASS(TestLanguageRoad)
#include "tst_LanguageRoad.moc"
