/*
 * Drives the window through designs whose saved file has been edited as text, so that it holds
 * entries the window itself would not write. A design is made and saved, an element is swapped or
 * added in the bytes on disk, and the path is opened by another window while a recorder collects
 * the messages. Each test expects exactly one message from that opening and looks for a fragment
 * of it. The first test also saves and opens once more to show that the result is stable.
 */
#include "FileTree.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "WindowSteps.h"

#include "app/FormConfiguration.h"
#include "chipdb/UiLanguage.h"
#include "design/DMAControllerInfo.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ParamSettingWidget.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

namespace {

// Gives the first request of that name over the controllers in order, or null. It is the window's
// own object, so what a test writes through it goes into the next save.
DMARequest *Request(FormConfiguration &w, const QString &name)
{
    for (DMAControllerInfo *controller : w.m_dmaControllers)
        for (DMARequest *request : controller->requests)
            if (request->Name == name)
                return request;
    return nullptr;
}

} // namespace

// What a peripheral's element holds that its page cannot take is named in the message after
// opening: a mode value its selector lacks, a mode the page does not have, a parameter the
// chosen modes do not bring. The design as then saved keeps everything else (a DMA request of
// that peripheral with its channel) and opens and saves again to the same bytes.
class TestModesNamedOnOpen : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and every data row, so a language flag left by
    // another test cannot change the message texts compared here.
    void init() { SetUiLanguageFlag(0); }

    void notTakenIsNamedAndTheRestStays_data()
    {
        // "from" must occur literally in the saved file, "to" replaces it, and "named" is a
        // fragment of the message, not its whole text.
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("named");
        QTest::newRow("a value the selector lacks")
            << QByteArray("<ModeSub name=\"Mode\" value=\"Asynchronous\"/>")
            << QByteArray("<ModeSub name=\"Mode\" value=\"Isochronous\"/>")
            << "USART1 Mode: \"Isochronous\" is not one of its modes; \"Disable\" stands";
        // Here and in the rows below, "to" repeats "from" and appends one entry, so the valid
        // entry stays and only the addition can be named.
        QTest::newRow("a mode the page does not have")
            << QByteArray("<ModeSub name=\"Mode\" value=\"Asynchronous\"/>")
            << QByteArray("<ModeSub name=\"Mode\" value=\"Asynchronous\"/><ModeSub name=\"Moda\" value=\"Asynchronous\"/>")
            << "USART1 Moda: the page has no such mode";
        QTest::newRow("a mode entry without a name")
            << QByteArray("<ModeSub name=\"Mode\" value=\"Asynchronous\"/>")
            << QByteArray("<ModeSub name=\"Mode\" value=\"Asynchronous\"/><ModeSub value=\"Synchronous\"/>")
            << "USART1 a mode entry without a name (value \"Synchronous\") is left out";
        // The name is a single space, and the expected text is that of a missing name: blank
        // counts as no name.
        QTest::newRow("a mode entry with an empty name")
            << QByteArray("<ModeSub name=\"Mode\" value=\"Asynchronous\"/>")
            << QByteArray("<ModeSub name=\"Mode\" value=\"Asynchronous\"/><ModeSub name=\" \" value=\"\"/>")
            << "USART1 a mode entry without a name (value \"\") is left out";
        // The fragment ends in a newline, so the line has to stop there: unlike a mode entry, a
        // nameless parameter is told without its value.
        QTest::newRow("a parameter entry without a name")
            << QByteArray("<ParametersSub name=\"BaudRate\" value=\"9600\"/>")
            << QByteArray("<ParametersSub name=\"BaudRate\" value=\"9600\"/><ParametersSub value=\"4\"/>")
            << "USART1 a parameter entry without a name\n";
        QTest::newRow("a parameter its mode does not bring")
            << QByteArray("<ParametersSub name=\"BaudRate\" value=\"9600\"/>")
            << QByteArray("<ParametersSub name=\"BaudRate\" value=\"9600\"/><ParametersSub name=\"Smartcarddivision\" value=\"4\"/>")
            << "USART1 Smartcarddivision";
    }
    void notTakenIsNamedAndTheRestStays()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, named);
        windowsteps::NewDesignWindow made;
        made.choose("USART1", "Mode", "Asynchronous");
        DMARequest *request = Request(made.w, "USART1_TX");
        QVERIFY(request);
        // The channel is held twice, in channelValue and in the "Instance" parameter. Both are
        // set, since the file checks read the parameter and the last check reads channelValue.
        request->state = DMARequest::InUse;
        request->channelValue = "DMA1_Channel4";
        for (RefParameter &parameter : request->parameters)
            if (parameter.Name == "Instance")
                parameter.CurrentValue = "DMA1_Channel4";
        // The BaudRate rows search the file for the value 9600, so it is set here and does not
        // depend on a default.
        for (IP_ModeAndConfiguration *page : made.w.m_ipPages)
            if (page->GetInstanceName() == "USART1") {
                QVERIFY(page->ParamPanel());
                page->ParamPanel()->ApplySavedParams({{"BaudRate", "9600"}});
            }
        const QString path = made.dir.file("named.VFBP");
        QVERIFY(made.w.WriteDesignFile(path));
        QByteArray text = ReadFileBytes(path);
        // replace() does nothing when the text is absent, so without this check a changed file
        // format would leave the design unedited.
        QVERIFY2(text.contains(from), text.constData());
        QVERIFY(text.contains("name=\"Instance\" value=\"DMA1_Channel4\""));
        text.replace(from, to);
        QVERIFY(WriteFileBytes(path, text));

        // Recorder and translator live outside the block because both openings use them; declared
        // before the windows, they are destroyed after them.
        RecordingMessageService messages;
        QTranslator translator;
        QByteArray first;
        {
            FormConfiguration w;
            w.SetTranslator(&translator);
            QVERIFY(w.OpenDesign(path, false));
            QCOMPARE(messages.messages.size(), 1);
            QVERIFY2(messages.texts().first().contains(named), qPrintable(messages.texts().first()));
            // Written over the edited file, so the second opening reads what this window kept and
            // not the edit.
            QVERIFY(w.WriteDesignFile(path));
            first = ReadFileBytes(path);
        }
        // The request keeps its channel: the next opening finds it, and nothing more is named.
        QVERIFY2(first.contains("name=\"Instance\" value=\"DMA1_Channel4\""), first.constData());
        // Without clearing, the message of the first opening would still be there and fail the
        // isEmpty() check.
        messages.messages.clear();
        FormConfiguration w;
        w.SetTranslator(&translator);
        QVERIFY(w.OpenDesign(path, false));
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join('\n')));
        QVERIFY(Request(w, "USART1_TX") && Request(w, "USART1_TX")->state == DMARequest::InUse);
        QCOMPARE(Request(w, "USART1_TX")->channelValue, QString("DMA1_Channel4"));
        QVERIFY(w.WriteDesignFile(path));
        // Same bytes as the first save: opening and saving has settled and drops or adds nothing
        // further.
        QCOMPARE(ReadFileBytes(path), first);
    }

    // A parameter whose condition the other values leave unmet has no place: the message names it
    // and nothing else of the page.
    void unmetConditionNamesItsParameter()
    {
        windowsteps::NewDesignWindow made("VN48C539", "VN48C539VGT7", "LQFP100");
        made.choose("EMAC", "Mode", "RMII");
        // The Mode element is the anchor the extra entry is put behind. It is itself valid, so the
        // message must not mention it.
        const QByteArray mode = "<ParametersSub name=\"Mode\" value=\"TRUE\"/>";
        const QString path =
            made.savedEdited("phy.VFBP", mode, mode + "<ParametersSub name=\"Other_PHY_name\" value=\"MYPHY\"/>");
        QVERIFY(!path.isEmpty());

        windowsteps::OpeningWindow opening;
        QVERIFY(opening.w.OpenDesign(path, false));
        QCOMPARE(opening.messages.messages.size(), 1);
        const QString told = opening.messages.texts().first();
        QVERIFY2(told.contains("EMAC Other_PHY_name"), qPrintable(told));
        QVERIFY2(!told.contains("EMAC Mode"), qPrintable(told));
    }

    // A value holding "=" that its parameter refuses is named by that parameter, whatever its kind.
    void refusedEqualsSignNamesItsParameter_data()
    {
        QTest::addColumn<QStringList>("saved");   // values set before saving, "NAME=VALUE"
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        // PHY=Other is applied before saving, so the parameter's condition is met and only the
        // value "MY=PHY" is left to be refused.
        QTest::newRow("free text its condition brings") << QStringList{"PHY=Other"} << "Other_PHY_name" << "MY=PHY";
        QTest::newRow("a list value")
            << QStringList{} << "Speed" << "EMAC_SPEED=10MBPS";
    }
    void refusedEqualsSignNamesItsParameter()
    {
        QFETCH(QStringList, saved);
        QFETCH(QString, name);
        QFETCH(QString, value);
        windowsteps::NewDesignWindow made("VN48C539", "VN48C539VGT7", "LQFP100");
        made.choose("EMAC", "Mode", "RMII");
        QList<SavedParamValue> values;
        // Splits at the first "=" only: "PHY=Other" gives PHY and Other, and a value with a
        // further "=" would keep it.
        for (const QString &pair : saved)
            values.append({pair.section('=', 0, 0), pair.section('=', 1)});
        if (!values.isEmpty())
            made.page("EMAC")->ParamPanel()->ApplySavedParams(values);
        const QString path = made.dir.file("equals.VFBP");
        QVERIFY(made.w.WriteDesignFile(path));
        QByteArray text = ReadFileBytes(path);
        const QByteArray mode = "<ParametersSub name=\"Mode\" value=\"TRUE\"/>";
        QVERIFY2(text.contains(mode), text.constData());
        // The name enters the pattern unescaped, which holds for names of letters and underscores.
        // [^"]* stops at the closing quote, so a match cannot run into the next element.
        const QRegularExpression own("<ParametersSub name=\"" + name + "\" value=\"[^\"]*\"/>");
        // An entry the save already wrote is removed first, so the parameter stands in the file
        // once, with the refused value; if there is none, nothing changes.
        text = QString::fromUtf8(text).remove(own).toUtf8();
        text.replace(mode, mode + "<ParametersSub name=\"" + name.toUtf8() + "\" value=\"" + value.toUtf8() + "\"/>");
        QVERIFY(WriteFileBytes(path, text));

        RecordingMessageService messages;
        QTranslator translator;
        FormConfiguration w;
        w.SetTranslator(&translator);
        QVERIFY(w.OpenDesign(path, false));
        QCOMPARE(messages.messages.size(), 1);
        const QString told = messages.texts().first();
        // The whole name is expected after the page's, so a message that cut the entry at the
        // wrong "=" or blamed the neighbouring Mode entry would fail here.
        QVERIFY2(told.contains("EMAC " + name), qPrintable(told));
        QVERIFY2(!told.contains("EMAC Mode"), qPrintable(told));
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output is included below, after the class
// definition it needs.
FORGE_TEST_CLASS(TestModesNamedOnOpen)
#include "tst_ModesNamedOnOpen.moc"
