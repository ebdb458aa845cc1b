/*
 * Drives "Generate code" and the code preview through a real FormConfiguration, from the choice of
 * a family generator to the files on disk. A typical test starts a design, brings pages, pins,
 * clock or files into a certain state, then triggers m_generateAction or calls GenerateCodeView
 * and reads the outcome from recorded messages, opened URLs and file contents. The project dialog
 * is modal and blocks the trigger, so a zero timer that answers it has to be started first. The
 * recording services are declared ahead of the window, and their answers are queued before the
 * call that asks for them.
 */
#include "../project/FixtureDesign.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "WindowSteps.h"
#include "app/FormConfiguration.h"
#include "clock/pages/VN48PLLConfig.h"
#include "chipdb/ChipKind.h"
#include "codegen/families/FamilyGenerators.h"
#include "codegen/families/GenerateCode_All_C512_C516.h"
#include "codegen/families/GenerateCode_All_C536E_C539_V536E.h"
#include "codegen/families/GenerateCode_All_C570.h"
#include "codegen/families/GenerateCode_All_C574_RX574.h"
#include "codegen/families/GenerateCode_All_C610.h"
#include "codegen/families/GenerateCode_All_C611_C615.h"
#include "codegen/families/GenerateCode_All_C618_V618.h"
#include "codegen/families/GenerateCode_All_C620.h"
#include "codegen/families/GenerateCode_All_C650_C652.h"
#include "codegen/families/GenerateCode_All_C68x.h"
#include "codegen/families/GenerateCode_All_D240_D244.h"
#include "codegen/families/GenerateCode_All_E033.h"
#include "design/DesignSnapshot.h"
#include "design/DevicePinInfo.h"
#include "output/project/ProjectSetting.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/middleware/Mid_ParamSettingConfiguration.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "services/AppPaths.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/CustomLineEdit.h"

#include <QCheckBox>
#include <QLabel>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {

// True when g is a Family or derives from one; a null g gives false. Because derived classes count
// too, one generator could match several families, which is why the family test asks about all of
// them and expects a single match.
template <class Family>
bool IsFamily(GenerateCode_All *g)
{
    return dynamic_cast<Family *>(g) != nullptr;
}

// What a generator was handed of the DMA controllers.
template <class Family>
class DmaProbe : public Family
{
public:
    explicit DmaProbe(int kind) : Family(kind) {}
    // The this-> is required: the base class depends on the template parameter, so a bare
    // m_dmaRequests would not be looked up there and would not compile.
    int dma() const { return this->m_dmaRequests.size(); }
    int edma() const { return this->m_edmaRequests.size(); }
};

// Creates the parent folders first and replaces what the file held. The result of mkpath is not
// looked at, because a missing folder makes the open fail, and a short write also gives false.
// Callers wrap the call in QVERIFY so that a test does not go on without its input.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that is missing and a file that is empty both read as an empty array. Tests that have to
// tell the two apart ask QFileInfo::exists instead.
QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A controller of that name with one request in use.
DMAControllerInfo *Controller(const QString &name)
{
    auto *controller = new DMAControllerInfo;
    controller->name = name;
    auto *request = new DMARequest;
    request->state = DMARequest::InUse;
    controller->requests.append(request);
    return controller;
}

// Presses "Generate code" and answers the project dialog: a Makefile project in folder, without
// the pack's files.
void PressGenerate(FormConfiguration &w, const QString &folder)
{
    // The trigger does not return while the project dialog is open, so the answer is set up
    // beforehand: a zero timer fires as soon as the dialog's own event loop runs. The timer is
    // local, so an answer that was never used goes with this call and cannot reach a dialog of a
    // later press. If the run stops before the dialog, the lambda finds no ProjectSetting and does
    // nothing.
    QTimer answer;
    answer.setSingleShot(true);
    QObject::connect(&answer, &QTimer::timeout, [folder] {
        auto *dialog = qobject_cast<ProjectSetting *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->ToolchainChoice()->setCurrentText("Makefile");
        dialog->CopyBox()->setChecked(false);
        dialog->LocationEdit()->setText(folder);
        dialog->OkButton()->click();
        // A dialog that did not accept the settings is still open after OK. Rejecting it ends its
        // event loop, so the test goes on to a failing check instead of hanging.
        if (dialog->isVisible())
            dialog->reject();
    });
    answer.start(0);
    w.m_generateAction->trigger();
}

// Every page's parameters, by page.
QMap<QString, QList<RefParameter>> PageParameters(const FormConfiguration &w)
{
    // Peripheral and middleware pages share one map keyed by page name, and pages without a
    // parameter panel are left out. The lists are held by the map, so a result taken before an
    // action can be compared with one taken after it.
    QMap<QString, QList<RefParameter>> parameters;
    for (IP_ModeAndConfiguration *page : w.m_ipPages)
        if (page->ParamPanel())
            parameters.insert(page->GetInstanceName(), page->ParamPanel()->GetParamList());
    for (Mid_ModeAndConfiguration *page : w.m_midPages)
        if (page->ParamConfig())
            parameters.insert(page->GetName(), page->ParamConfig()->GetParamList());
    return parameters;
}

// The first parameter that differs, as "PAGE NAME: before -> after".
QString FirstDifference(const QMap<QString, QList<RefParameter>> &before,
                        const QMap<QString, QList<RefParameter>> &after)
{
    // Walks the pages of before in key order and compares the parameters by position with the
    // whole-value comparison. A difference in a field that is not printed is therefore still
    // reported, with the same text on both sides of the arrow.
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        const QList<RefParameter> now = after.value(it.key());
        // Running to the longer of the two lists catches added and removed parameters. With 2
        // parameters before and 3 after, index 2 exists only in after, so the text takes its name
        // from there and reads "none -> value [min, max]". A page that is gone from after yields
        // an empty list, and its first parameter is reported as "-> none".
        for (int i = 0; i < qMax(it->size(), now.size()); ++i)
            if (i >= it->size() || i >= now.size() || !(it->at(i) == now.at(i)))
                return it.key() + " " + (i < it->size() ? it->at(i).Name : now.at(i).Name) + ": "
                       + (i < it->size() ? it->at(i).CurrentValue + " [" + it->at(i).Min + ", " + it->at(i).Max + "]"
                                         : "none")
                       + " -> "
                       + (i < now.size() ? now.at(i).CurrentValue + " [" + now.at(i).Min + ", " + now.at(i).Max + "]"
                                         : "none");
    }
    // Reached when every parameter of before has its equal. What can still differ is the set of
    // pages, such as a new page in after, and then the pages of after are listed. An empty result
    // means no difference.
    return before.keys() == after.keys() ? QString() : "pages " + after.keys().join(' ');
}

} // namespace

// "Generate code" and the code preview in the window: the checks before a run, the family set-up,
// the outcome box, and what the preview copies and deletes.
// A new VN48C536EVGT7 design generated once into "work": its window, what it told, and its main.c.
struct GeneratedC536E {
    // The first run happens while the object is being built, so a test starts with a generated
    // project and with the messages of that run in messages.
    GeneratedC536E()
    {
        w.StartNewDesign(&translator, "VN48C536E", "VN48C536EVGT7", "LQFP100");
        Press();
        // Read after the press, because the project folder is chosen in the dialog that the press
        // answers. The path starts from the folder of the design file, not from a name put
        // together here.
        mainC = QFileInfo(w.GetDesignFilePath()).path() + "/project/src/main.c";
    }
    // Clears the recorded messages first, so that the texts seen afterwards are those of the
    // latest run alone. Both presses use the same folder, which makes a second press a
    // regeneration over the existing project.
    void Press()
    {
        messages.messages.clear();
        PressGenerate(w, dir.file("work"));
    }
    // The order of the members matters: they are built from top to bottom and destroyed in
    // reverse. The program folder and both recorders thus exist before the window is built and are
    // still there when it is destroyed.
    TempProgramDir dir{TempProgramDir::WithShippedDatabase};
    RecordingMessageService messages;
    RecordingDesktopServices desktop;
    FormConfiguration w;
    QTranslator translator;
    QString mainC;
};

// Slots ending in _data supply the rows for the slot of the same name. Each test that needs a
// window builds its own, together with its folders and recorders, so no state passes from one test
// to the next.
class TestGenerateRun : public QObject
{
    Q_OBJECT
private slots:
    void everyKindGetsTheGeneratorOfItsFamily_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("family");
        // Maps lists of chip kinds to the family that serves them. The last entry, with no family
        // name, holds kinds for which CreateFamilyGenerator must return null. A kind added to a
        // family needs its number here to be covered.
        const QList<QPair<QList<int>, QString>> table = {
            {{19, 20, 30}, "C512_C516"}, {{7, 8, 24}, "C536E_C539_V536E"}, {{4}, "C570"}, {{5, 17}, "C574_RX574"},
            {{9}, "C610"}, {{33, 34}, "C611_C615"}, {{18, 29}, "C618_V618"}, {{15}, "C620"}, {{13, 14}, "C650_C652"},
            {{21, 22, 23}, "C68x"}, {{16}, "E033"}, {{25, 26}, "D240_D244"}, {{0, 2, 1, 3, 31}, ""}};
        for (const auto &row : table)
            for (int kind : row.first)
                QTest::newRow(qPrintable(QString::number(kind))) << kind << row.second;
    }
    void everyKindGetsTheGeneratorOfItsFamily()
    {
        QFETCH(int, kind);
        QFETCH(QString, family);
        // The unique_ptr frees the generator on each way out, including the early return that a
        // failing QVERIFY or QCOMPARE makes.
        const std::unique_ptr<GenerateCode_All> g(CreateFamilyGenerator(kind));
        if (family.isEmpty()) {
            QVERIFY(!g);
            return;
        }
        QVERIFY(g);
        // The kind reaches the constructor unchanged (kind 30 picks its own templates and prefix).
        QCOMPARE(g->ChipKindValue(), kind);
        // Asks about each family, not just the expected one. keys(true) lists the families that
        // matched, so kind 19 has to give exactly the list with "C512_C516"; a second match would
        // make the list longer and fail the comparison.
        const QMap<QString, bool> is = {
            {"C512_C516", IsFamily<GenerateCode_All_C512_C516>(g.get())},
            {"C536E_C539_V536E", IsFamily<GenerateCode_All_C536E_C539_V536E>(g.get())},
            {"C570", IsFamily<GenerateCode_All_C570>(g.get())},
            {"C574_RX574", IsFamily<GenerateCode_All_C574_RX574>(g.get())},
            {"C610", IsFamily<GenerateCode_All_C610>(g.get())},
            {"C611_C615", IsFamily<GenerateCode_All_C611_C615>(g.get())},
            {"C618_V618", IsFamily<GenerateCode_All_C618_V618>(g.get())},
            {"C620", IsFamily<GenerateCode_All_C620>(g.get())},
            {"C650_C652", IsFamily<GenerateCode_All_C650_C652>(g.get())},
            {"C68x", IsFamily<GenerateCode_All_C68x>(g.get())},
            {"E033", IsFamily<GenerateCode_All_E033>(g.get())},
            {"D240_D244", IsFamily<GenerateCode_All_D240_D244>(g.get())}};
        QCOMPARE(is.keys(true), QStringList{family});
    }

    // Only a controller named exactly "DMA" gives the request list; the families with two
    // controllers take "DMA" and "EDMA" apart.
    void theDmaRequestsOfTheControllerNamedDma_data()
    {
        // Controller() gives each controller one request in use, so the expected numbers are also
        // the numbers of controllers whose requests were taken.
        QTest::addColumn<QStringList>("controllers");
        QTest::addColumn<int>("dma");
        QTest::addColumn<int>("c650Dma");
        QTest::addColumn<int>("c650Edma");
        QTest::newRow("dma and DMA1 are not DMA") << QStringList{"dma", "DMA1"} << 0 << 0 << 0;
        // EDMA stands first here, so the result cannot come from taking the first controller
        // whatever its name.
        QTest::newRow("DMA and EDMA") << QStringList{"EDMA", "DMA"} << 1 << 1 << 1;
        // The family with a single list stops at the first match and gets 1 request. The C650
        // generator collects from both controllers and gets 2, with nothing for EDMA.
        QTest::newRow("two named DMA: the first") << QStringList{"DMA", "DMA"} << 1 << 2 << 0;
    }
    void theDmaRequestsOfTheControllerNamedDma()
    {
        QFETCH(QStringList, controllers);
        QFETCH(int, dma);
        QFETCH(int, c650Dma);
        QFETCH(int, c650Edma);
        DesignModel design;
        for (const QString &name : controllers)
            design.m_dmaControllers.append(Controller(name));
        // One snapshot fills both generators, so the differing counts come from the generator's
        // family and not from the design.
        const DesignSnapshot snapshot(design, {});
        DmaProbe<GenerateCode_All_C536E_C539_V536E> plain(7);
        snapshot.FillGenerator(&plain);
        QCOMPARE(plain.dma(), dma);
        // A family with a single list must stay without EDMA requests even in the row whose design
        // has an EDMA controller.
        QCOMPARE(plain.edma(), 0);
        DmaProbe<GenerateCode_All_C650_C652> both(13);
        snapshot.FillGenerator(&both);
        QCOMPARE(both.dma(), c650Dma);
        QCOMPARE(both.edma(), c650Edma);
    }

    // The outcome box: which buttons it offers and what they open.
    void theOutcomeOpensTheFolderOrTheToolchainProject_data()
    {
        // toolchain is the number handed to ShowGenerationOutcome, and answer is the button the
        // recorder presses. The rows with firstForm false expect no project button and open the
        // code folder, even for toolchain 7, which offers a project when firstForm is true.
        QTest::addColumn<int>("toolchain");
        QTest::addColumn<bool>("firstForm");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("opened");   // relative to the project folder
        const QStringList folderOnly = {" Open Folder  ", "OK"};
        const QStringList withProject = {" Open Folder  ", " Open Project  ", "OK"};
        QTest::newRow("IAR 8.2 project") << 4 << true << int(QMessageBox::Apply) << withProject
                                         << "project/IAR_V8.2/Motor.eww";
        QTest::newRow("IAR 7.4 project") << 3 << true << int(QMessageBox::Apply) << withProject
                                         << "project/IAR_V7.4/Motor.eww";
        QTest::newRow("MDK 5 project") << 7 << true << int(QMessageBox::Apply) << withProject
                                       << "project/MDK_V5/Motor.uvprojx";
        QTest::newRow("MDK 4 project") << 6 << true << int(QMessageBox::Apply) << withProject
                                       << "project/MDK_V4/Motor.uvproj";
        QTest::newRow("Eclipse project") << 1 << true << int(QMessageBox::Apply) << withProject
                                         << "project/Eclipse_gcc/.project";
        QTest::newRow("IDE project") << 0 << true << int(QMessageBox::Apply) << withProject
                                     << "project/VN48_IDE/.project";
        // Same toolchain as the row above but with the folder button. It opens the code folder
        // "project", whereas for the Makefile and CMake rows the folder button opens the level
        // above it.
        QTest::newRow("IDE folder") << 0 << true << int(QMessageBox::Open) << withProject << "project";
        QTest::newRow("Makefile: the project folder") << 8 << true << int(QMessageBox::Open) << folderOnly << "";
        QTest::newRow("CMake: the project folder") << 9 << true << int(QMessageBox::Open) << folderOnly << "";
        QTest::newRow("no pack: the code folder") << 7 << false << int(QMessageBox::Open) << folderOnly << "project";
        QTest::newRow("no pack, Makefile") << 8 << false << int(QMessageBox::Open) << folderOnly << "project";
        QTest::newRow("OK opens nothing") << 7 << true << int(QMessageBox::Ok) << withProject << QString();
    }
    void theOutcomeOpensTheFolderOrTheToolchainProject()
    {
        QFETCH(int, toolchain);
        QFETCH(bool, firstForm);
        QFETCH(int, answer);
        QFETCH(QStringList, buttons);
        QFETCH(QString, opened);
        QTemporaryDir dir;
        // The folder has to exist, since canonicalFilePath below returns an empty string for a
        // path that does not.
        QVERIFY(QDir().mkpath(dir.filePath("Motor/project")));
        RecordingMessageService messages;
        RecordingDesktopServices desktop;
        // Queued before the call, because ShowGenerationOutcome asks its question and acts on the
        // answer before it returns.
        messages.answers.enqueue(QMessageBox::StandardButton(answer));
        FormConfiguration w;
        w.ShowGenerationOutcome(dir.filePath("Motor/project"), "Motor", toolchain, firstForm, {});
        QCOMPARE(messages.texts(), QStringList("Generate code finished!"));
        QCOMPARE(messages.messages.first().title, QString("Information"));
        QStringList shown;
        // Goes through the buttons in the order they were given to the box, so the comparison
        // checks their order as well as their texts.
        for (QMessageBox::StandardButton which : messages.messages.first().actionOrder)
            shown << messages.messages.first().buttonTexts.value(which);
        QCOMPARE(shown, buttons);
        // Two cases are told apart here: a null string means that nothing may be opened, while one
        // that is empty but not null stands for the project folder itself.
        if (opened.isNull()) {
            QVERIFY(desktop.opened.isEmpty());
            return;
        }
        // The project folder is expected in canonical form, with links resolved. The temporary
        // folder may itself be reached through a link, and then the plain path would not compare
        // equal. Deeper targets are expected in the form in which the path was passed in.
        const QString project = QFileInfo(dir.filePath("Motor")).canonicalFilePath();
        const QString expected = opened.isEmpty() ? project : dir.filePath("Motor/" + opened);
        QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(expected)});
    }

    void aProjectTheDesktopCannotOpenIsToldOf()
    {
        QTemporaryDir dir;
        RecordingMessageService messages;
        RecordingDesktopServices desktop;
        // The recorder now reports each request to open something as failed, which leads to the
        // second message.
        desktop.result = false;
        messages.answers.enqueue(QMessageBox::Apply);
        FormConfiguration w;
        // The problem from the list is added to the finished message after an empty line. The box
        // is still titled as a finished run, and only the failed opening that follows brings the
        // "Warning".
        w.ShowGenerationOutcome(dir.filePath("Motor/project"), "Motor", 7, true, {"sysmem.c could not be written."});
        QCOMPARE(messages.texts(), QStringList({"Generate code finished!\n\nsysmem.c could not be written.",
                                                "Open the project error! \n\nPlease install toolchain to open the "
                                                "project.\n"}));
        QCOMPARE(messages.messages.last().title, QString("Warning"));
    }

    // Hand-set pin signals that do not take effect stop the run: the first four pins, one signal
    // each, and the pin page is shown.
    void pinsWhoseSignalDoesNotTakeEffectStopTheRun_data()
    {
        // tail is what follows the last named pin. Four pins fit into the message, so nothing is
        // added; the fifth is not named and shows up only as the dots.
        QTest::addColumn<int>("pins");
        QTest::addColumn<QString>("tail");
        QTest::newRow("four") << 4 << "";
        QTest::newRow("five") << 5 << " / ......";
    }
    void pinsWhoseSignalDoesNotTakeEffectStopTheRun()
    {
        QFETCH(int, pins);
        QFETCH(QString, tail);
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        RecordingMessageService messages;
        FormConfiguration w;
        QTranslator translator;
        w.StartNewDesign(&translator, "VN48C536E", "VN48C536ECBT7", "LQFP48");
        QStringList expected;
        int set = 0;
        // Puts the wanted number of pins into the conflicting state straight in the pin data. Pins
        // without functions cannot carry a signal and are passed over without being counted. With
        // 5 pins, set ends at 5 while expected stays at 4 names.
        for (MCUPinsBaseInfo &pin : w.m_devicePinInfo->pinsList) {
            if (set == pins)
                break;
            if (pin.FunctionList.isEmpty())
                continue;
            // A pin with two records in state 1 is named with its first.
            for (PinFunctionInfo &function : pin.FunctionList)
                function.State = 1;
            if (expected.size() < 4)
                expected << pin.PinName + "-" + pin.FunctionList[0].Func;
            ++set;
        }
        // Makes sure the package had enough pins with functions; with fewer, the expected message
        // would be about another case.
        QCOMPARE(set, pins);
        // The rule that a pin is named by its first record is tested only if one of the changed
        // pins has at least two. This check keeps the test from passing without such a pin.
        QVERIFY(std::any_of(w.m_devicePinInfo->pinsList.cbegin(), w.m_devicePinInfo->pinsList.cend(),
                            [](const MCUPinsBaseInfo &pin) { return pin.FunctionList.size() > 1
                                                                    && pin.FunctionList[1].State == 1; }));
        // The clock page is brought to the front first, so that a visible pin page afterwards can
        // only come from the stopped run.
        w.m_clockConfigButton->click();
        w.m_generateAction->trigger();
        QCOMPARE(messages.texts(), QStringList("The manually configured pin signal does not take effect.\n"
                                               + expected.join(" / ") + tail));
        QCOMPARE(messages.messages.first().title, QString("Error"));
        QVERIFY(w.m_pageSplitter->isVisible());
        // The preview stops the same way, without switching pages.
        messages.messages.clear();
        w.m_clockConfigButton->click();
        // Starts with a text so that the check for an empty output shows that GenerateCodeView
        // cleared it, and not that it was never touched.
        QString output = "unset";
        // 2 is the answer for pins in conflict; a rejected clock gives 1, as the clock tests below
        // check.
        QCOMPARE(w.GenerateCodeView(output), 2);
        QVERIFY(output.isEmpty());
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(w.m_clockConfig->isVisible());
    }

    // A NOR/SRAM bank in use without a memory type cannot be set up (its initialisation names
    // one): the page asks for it and the run stops there, also on a package that offers no memory
    // type on the bank (the 100-pin C618's bank 1 lacks data pins, and the bank's rule read its
    // address selector as the memory type); chosen, the prompt goes.
    void aMemoryBankWithoutItsMemoryTypeStopsTheRun_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("bank");
        // The same column decides how the test ends: with no name, the page must have no "Memory
        // type" box and the test stops after the error; with a name, that type is chosen and the
        // error must go.
        QTest::addColumn<QString>("memory");   // the type then chosen; empty where none is offered
        QTest::newRow("C536E bank 1") << "VN48C536E" << "VN48C536EVGT7" << "LQFP100" << "XMC_NORFlash-PSRAM-LCD_1"
                                      << "NOR Flash";
        QTest::newRow("C618 bank 1, no type offered")
            << "VN48C618" << "VN48C618VGT7" << "LQFP100" << "XMC_NORFlash-PSRAM-LCD_1" << "";
        QTest::newRow("C618 bank 4, no type offered")
            << "VN48C618" << "VN48C618VGT7" << "LQFP100" << "XMC_NORFlash-PSRAM-LCD_4" << "";
        QTest::newRow("C650 bank 1") << "VN48C650" << "VN48C650VGT7" << "LQFP100"
                                     << "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_1" << "NOR Flash";
    }
    void aMemoryBankWithoutItsMemoryTypeStopsTheRun()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, package);
        QFETCH(QString, bank);
        QFETCH(QString, memory);
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        RecordingMessageService messages;
        FormConfiguration w;
        QTranslator translator;
        w.StartNewDesign(&translator, series, device, package);
        // The pages are searched by instance name, and a bank missing from the device leaves page
        // null, which the check after the loop reports.
        IP_ModeAndConfiguration *page = nullptr;
        for (IP_ModeAndConfiguration *p : w.m_ipPages)
            if (p->GetInstanceName() == bank)
                page = p;
        QVERIFY(page);
        ProComboBox *address = page->ModeComboBox("Address");
        QVERIFY(address && address->count() > 1);
        // An address choice and NWAIT put the bank in use while its memory type is still open.
        address->setCurrentIndex(1);
        QVERIFY(page->ModeCheckBox("NWAIT"));
        page->ModeCheckBox("NWAIT")->click();
        // Both answers of the page are checked: IsConfigured, and the error bit in the status,
        // which may carry other bits at the same time.
        QVERIFY(!page->IsConfigured());
        QVERIFY(page->GetIPStatus() & IP_ERROR);
        // The caption of the memory type, in the interface's language.
        QVERIFY2(QStringList({"Please select a Memory type", QString::fromUtf8("Please select a 存储器类型")})
                     .contains(page->AnnotationLabel()->text()),
                 qPrintable(page->AnnotationLabel()->text()));
        w.m_generateAction->trigger();
        QCOMPARE(messages.texts(), QStringList("These peripherals still have some not configured or wrong parameter "
                                               "value.\nPeripherals:   ( " + bank + " )"));
        ProComboBox *type = page->ModeComboBox("Memory type");
        // The box has to exist exactly when the row names a type. This also makes sure that the
        // early return below is taken only in the rows meant for it.
        QCOMPARE(type != nullptr, !memory.isEmpty());
        if (!type)
            return;
        // Items() does not include the entry at the top of the combo box, so item i sits at index
        // i + 1: the first item is at index 1. The start value -1 marks a name that was not found,
        // and the check after the loop stops on it before the index is used.
        int at = -1;
        for (int i = 0; i < type->Items().size(); ++i)
            if (type->Items().at(i).Name == memory)
                at = i + 1;
        QVERIFY(at > 0);
        type->setCurrentIndex(at);
        QVERIFY(page->IsConfigured());
        QVERIFY2(!(page->GetIPStatus() & IP_ERROR), qPrintable(page->AnnotationLabel()->text()));
    }

    // A clock tree the page rejects stops both before any file is touched.
    void aRejectedClockTouchesNoFile()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        RecordingMessageService messages;
        FormConfiguration w;
        QTranslator translator;
        w.StartNewDesign(&translator, "VN48C536E", "DEV1", "LQFP");
        // Stands where the preview would write its own main.c. If the folder were emptied or the
        // file written before the clock check, the text "kept" would be gone.
        const QString marker = AppPaths::codeViewDir() + "/project/src/main.c";
        QVERIFY(WriteFile(marker, "kept"));
        ClockTreeModel &clock = w.m_clockConfig->Page()->Model();
        clock.sclkSelect = 1;
        clock.pllSource = 0;
        clock.pllMult = 60;   // far above the system clock's limit
        // The fields above are set directly in the model, past the page's widgets, so the tree is
        // worked out again here for the check to meet the new values.
        clock.UpdateClockTree();
        QString output = "unset";
        // 1 is the answer for a rejected clock. The output is cleared as well, so a caller finds
        // no folder to show.
        QCOMPARE(w.GenerateCodeView(output), 1);
        QVERIFY(output.isEmpty());
        QCOMPARE(ReadFile(marker), QByteArray("kept"));
        // Drops the messages of the preview, so that the check below sees only those of the
        // button's run.
        messages.messages.clear();
        w.m_generateAction->trigger();
        // The run leaves the user on the clock page, where the values can be changed.
        QVERIFY(w.m_clockConfig->isVisible());
        QVERIFY(!messages.texts().contains("Generate code finished!"));
        QCOMPARE(ReadFile(marker), QByteArray("kept"));
    }

    // A press with nothing changed, on a device whose clock check works the tree out again (and a
    // device whose check does not): the check finds every clock as the pages heard of it, tells
    // them nothing, and every page's parameters stay as they were.
    void aPressWithNothingChangedTellsThePagesNothing_data()
    {
        QTest::addColumn<QString>("chip");
        QTest::newRow("C652") << "VN48C652,VN48C652VGT7,LQFP100";
        QTest::newRow("D240") << "VN48D240,VN48D240RCT7,LQFP64";
        QTest::newRow("C539") << "VN48C539,VN48C539VGT7,LQFP100";
    }
    void aPressWithNothingChangedTellsThePagesNothing()
    {
        QFETCH(QString, chip);
        // Holds the window as d.w and its recorded messages as d.messages, which the check on the
        // dialog prints when it fails.
        windowsteps::NewDesignWindow d(chip);
        // Pages whose parameters follow the clocks, and the kernel whose tick follows the system clock.
        for (const char *step : {"USART1:Mode=Asynchronous", "SPI1:Mode=Full-Duplex Master", "I2C1:I2C=I2C",
                                 "CAN1:Activated", "TMR1:Clock Source=Internal Clock", "ADC1:IN4"})
            QVERIFY2(windowsteps::TakeWrittenStep(d.w, step), step);
        // The kernel is a middleware page, so it is found by name among m_midPages, and each of
        // its check boxes is ticked.
        for (Mid_ModeAndConfiguration *page : d.w.m_midPages)
            if (page->GetName() == "FREERTOS")
                for (ProCheckBox *box : page->GetCheckBoxList())
                    box->setChecked(true);
        // As a hand is slower than the clock's tick and the pages' timers.
        for (int i = 0; i < 2; ++i) {
            // One round waits a full clock tick plus 100 ms and then lets the pages settle. The
            // second round takes in what the first one set going, so that the parameters read
            // afterwards are at rest.
            QTest::qWait(VN48MCUPLL::TickMs + 100);
            windowsteps::LetThePagesSettle(d.w);
        }
        const QMap<QString, QList<RefParameter>> before = PageParameters(d.w);
        // Two empty lists would compare as equal, so the pages that matter most here must have
        // parameters before the comparison means anything.
        QVERIFY(before.value("FREERTOS").size() > 0 && before.value("USART1").size() > 0);
        // Created after the settling, so signals from setting up the pages are not counted and
        // only those of the press remain.
        QSignalSpy told(d.w.m_clockConfig, &VN48PLLConfig::SendClockChangedSignal);
        bool dialogShown = false;
        QTimer closer;
        closer.setSingleShot(true);
        connect(&closer, &QTimer::timeout, [&dialogShown] {
            if (auto *dialog = qobject_cast<ProjectSetting *>(QApplication::activeModalWidget())) {
                dialogShown = true;
                // Reaching the project dialog shows that the clock check was passed. Rejecting it
                // ends the run there, so no code is generated and the press is the only thing that
                // could have changed a parameter.
                dialog->reject();
            }
        });
        closer.start(0);
        d.w.m_generateAction->trigger();
        QVERIFY2(dialogShown, qPrintable(d.messages.texts().join('\n')));
        // A signal or a page update caused by the press may come only with the next tick, so the
        // same wait as before is made before counting.
        QTest::qWait(VN48MCUPLL::TickMs + 100);
        windowsteps::LetThePagesSettle(d.w);
        QCOMPARE(told.count(), 0);
        // Compares with the state before the press; on a difference the failure text names the
        // page, the parameter and its values and limits.
        const QString changed = FirstDifference(before, PageParameters(d.w));
        QVERIFY2(changed.isEmpty(), qPrintable(changed));
    }

    // A Makefile project whose "src" folder cannot be made stops there: no generation, no saved design.
    void aSourceFolderThatCannotBeMadeStopsTheRun()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        RecordingMessageService messages;
        FormConfiguration w;
        QTranslator translator;
        w.StartNewDesign(&translator, "VN48C536E", "DEV1", "LQFP");
        // A file stands where the project's code folder goes.
        QVERIFY(WriteFile(dir.file("work/DEV1_ForgeBoard/project"), "a file"));
        messages.answers.enqueue(QMessageBox::Yes);   // the project folder exists: overwrite
        // The run has to create project/src, which cannot be done while "project" is a plain file.
        PressGenerate(w, dir.file("work"));
        QCOMPARE(messages.texts().last(), QString("Creating \"src\" folder error!"));
        QCOMPARE(messages.messages.last().title, QString("Error"));
        // The design would be saved next to "project", in the folder named after the design. That
        // it is missing shows that the run stopped before saving.
        QVERIFY(!QFileInfo::exists(dir.file("work/DEV1_ForgeBoard/DEV1_ForgeBoard.VFBP")));
        // The file that was in the way is neither deleted nor replaced, although overwriting was
        // agreed to.
        QCOMPARE(ReadFile(dir.file("work/DEV1_ForgeBoard/project")), QByteArray("a file"));
    }

    // A series whose clock facade has no page (VN48C536) never gets past the clock check.
    void aSeriesWithoutClockPageStopsAtTheClock()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        RecordingMessageService messages;
        FormConfiguration w;
        QTranslator translator;
        w.StartNewDesign(&translator, "VN48C536E", "DEV1", "LQFP");
        // The series name and the chip of the clock facade are changed together, so that the
        // window and its clock agree on the device. The check below then confirms the condition
        // this test depends on, a facade without a page.
        w.m_series = "VN48C536";
        w.m_clockConfig->SetMCU(CHIP_C536);
        QVERIFY(!w.m_clockConfig->HasPage());
        // A dialog the run should not show is closed and noted; the timer goes with the test.
        bool dialogShown = false;
        QTimer closer;
        closer.setSingleShot(true);
        connect(&closer, &QTimer::timeout, [&dialogShown] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                dialogShown = true;
                dialog->reject();
            }
        });
        // Started before the trigger, because a dialog would block it. Here the dialog must not
        // appear, but without the timer one that did would hang the test instead of failing it.
        closer.start(0);
        w.m_generateAction->trigger();
        QVERIFY(!dialogShown);
        QVERIFY(!messages.texts().contains("Generate code finished!"));
        QString output = "unset";
        QCOMPARE(w.GenerateCodeView(output), 1);
        // Put back before w is destroyed, so that the window ends with the series its design was
        // started with.
        w.m_series = "VN48C536E";
    }

    // The preview starts from the user's generated folders, without documents, manuals and pictures;
    // a design never generated copies nothing.
    void thePreviewCopiesTheUsersSourcesOnly()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        RecordingMessageService messages;
        FormConfiguration w;
        QTranslator translator;
        w.StartNewDesign(&translator, "VN48C536E", "DEV1", "LQFP");
        const QString user = dir.file("work/Blinky/project");
        // Two files that are to be copied, leds.c and leds.h, and examples of what is left out: a
        // text file, a PDF, and a doc folder whose extra.c stays behind although it is a C source.
        for (const char *name : {"src/leds.c", "src/notes.txt", "src/manual.pdf", "src/doc/extra.c", "inc/leds.h"})
            QVERIFY(WriteFile(user + "/" + name, QByteArray("user ") + name));
        // Name and folder together lead to the user's sources: work, then Blinky, then project,
        // the same path as in user above.
        w.m_projectSetting->ProjectName = "Blinky";
        w.m_projectSetting->ProjectFolder = dir.file("work");
        const QString view = AppPaths::codeViewDir() + "/project";
        // What the preview held before: the text file's namesake goes, the C file is replaced.
        QVERIFY(WriteFile(view + "/src/notes.txt", "old"));
        QVERIFY(WriteFile(view + "/src/leds.c", "old"));

        QString output;
        // The design still counts as new. The preview folder is emptied of both old files, but
        // nothing is copied from the user's folder, so leds.c is gone.
        w.GenerateCodeView(output);
        QVERIFY(!QFileInfo::exists(view + "/src/leds.c"));
        QVERIFY(!QFileInfo::exists(view + "/src/notes.txt"));

        // From here on the design counts as generated before, and the same call copies the user's
        // files into the preview.
        w.m_newDesign = false;
        w.GenerateCodeView(output);
        // output is the "project" folder inside the code view folder, not the user's folder.
        QCOMPARE(output, view);
        QCOMPARE(ReadFile(view + "/src/leds.c"), QByteArray("user src/leds.c"));
        QCOMPARE(ReadFile(view + "/inc/leds.h"), QByteArray("user inc/leds.h"));
        for (const char *name : {"src/notes.txt", "src/manual.pdf", "src/doc"})
            QVERIFY2(!QFileInfo::exists(view + "/" + name), name);
        // The user has no main.c, so this one was written by the generator. The preview therefore
        // holds both the copied files and the generated ones.
        QVERIFY(QFileInfo::exists(view + "/src/main.c"));
        // The user's folder is as it was.
        QCOMPARE(ReadFile(user + "/src/notes.txt"), QByteArray("user src/notes.txt"));
    }

    // Emptying folders for the preview never reaches outside the code view folder.
    void onlyTheCodeViewFolderIsEmptied()
    {
        TempProgramDir dir;
        QTemporaryDir outside;
        QVERIFY(WriteFile(outside.filePath("src/main.c"), "mine"));
        QVERIFY(WriteFile(AppPaths::codeViewDir() + "/project/src/sub/main.c", "view"));
        // A folder elsewhere is not touched, even though it exists and holds a file.
        FormConfiguration::RemoveDirectoryFiles(outside.filePath("src"));
        // This path begins with the code view folder but climbs out above it through its ".."
        // parts. Comparing only the beginning of the text would let it pass, so it has to be
        // resolved before it is judged.
        FormConfiguration::RemoveDirectoryFiles(AppPaths::codeViewDir() + "/project/src/../../../..");
        QCOMPARE(ReadFile(outside.filePath("src/main.c")), QByteArray("mine"));
        QCOMPARE(ReadFile(AppPaths::codeViewDir() + "/project/src/sub/main.c"), QByteArray("view"));
        // A path inside the code view folder is emptied, including the files in its subfolders.
        // The folders themselves stay, as the last check shows for "sub".
        FormConfiguration::RemoveDirectoryFiles(AppPaths::codeViewDir() + "/project/src");
        QVERIFY(!QFileInfo::exists(AppPaths::codeViewDir() + "/project/src/sub/main.c"));
        QVERIFY(QFileInfo(AppPaths::codeViewDir() + "/project/src/sub").isDir());
    }

    // The run-time support files: written whole from the family's template; one the user keeps stays
    // with "Keep User Code"; a series without the template is named.
    void supportFilesComeFromTheFamilysTemplates()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        FormConfiguration w;
        QTranslator translator;
        w.StartNewDesign(&translator, "VN48C536E", "DEV1", "LQFP");
        QTemporaryDir src;
        // The expected text is read from the program's own resources, so the test follows the
        // template when that is changed.
        QFile shipped(":/srcode/VN48C536E_539/sysmem.c");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QString problem;
        // The series is given in small letters and must still find the template folder, which is
        // written in capitals.
        QVERIFY(w.CopySrcodeFile("vn48c536e", src.path(), "sysmem.c", &problem));
        QCOMPARE(ReadFile(src.filePath("sysmem.c")), shipped.readAll());
        QVERIFY(WriteFile(src.filePath("syscalls.c"), "int mine;\n"));
        // KeepUserCode has not been changed yet. The call reports success without writing, because
        // the file that is already there counts as the user's.
        QVERIFY(w.CopySrcodeFile("VN48C536E", src.path(), "syscalls.c", &problem));
        QCOMPARE(ReadFile(src.filePath("syscalls.c")), QByteArray("int mine;\n"));
        // With the option off, the same call replaces the user's file by the template, which is
        // recognised by its _write function.
        w.m_projectSetting->KeepUserCode = false;
        QVERIFY(w.CopySrcodeFile("VN48C536E", src.path(), "syscalls.c", &problem));
        QVERIFY(ReadFile(src.filePath("syscalls.c")).contains("int _write(int file, char *ptr, int len)"));
        // Checked before the failing call below, since the same string has been handed to each
        // call: none of the successful ones may leave a text in it.
        QVERIFY(problem.isEmpty());
        // Without a template the call fails, explains itself in problem and creates no file, not
        // even an empty one.
        QVERIFY(!w.CopySrcodeFile("VN48C570", src.path(), "sysmem2.c", &problem));
        QCOMPARE(problem, QString("No template of sysmem2.c for the series VN48C570: the project will not link without "
                                  "it."));
        QVERIFY(!QFileInfo::exists(src.filePath("sysmem2.c")));
    }

    // Changing the split option or the toolchain in the project settings hands them the lists that
    // change with it, computed afresh: with USART1 on, split on lists fb_usart.c in group "user" and
    // keeps its pair off the delete list; split off the reverse.
    void settingsChangesRefreshTheirLists()
    {
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        FormConfiguration w;
        QTranslator translator;
        w.StartNewDesign(&translator, "VN48C536E", "VN48C536ECBT7", "LQFP48");
        QVERIFY(FixtureDesign::Choose(FixtureDesign::Page(w, "USART1")->ModeComboBox("Mode"), "Asynchronous"));
        ProjectSetting *s = w.m_projectSetting;
        // Reads the settings anew on each call and gives only the files of the group "user", as
        // name and path separated by a space.
        const auto userFiles = [s] {
            QStringList files;
            for (const ProjectFileGroup &group : s->ProjectFileGroups)
                for (const ProjectFile &file : group.files)
                    if (group.name == "user")
                        files << file.fileName + " " + file.relativePath;
            return files;
        };
        // A check box signals only a change of its state, so the refresh runs in both rounds only
        // if the box was ticked to begin with: off in the first round, on again in the second.
        for (bool split : {false, true}) {
            s->SetSourceFileRecords({});
            // The stale entry can disappear only if the handler replaces the whole list. Added
            // entries alone would leave it in place, and the last check of the loop would fail.
            s->SetGeneratedFileList({"stale.c"});
            s->SplitBox()->setChecked(split);
            QCOMPARE(userFiles().contains("fb_usart.c ..\\src\\fb_usart.c"), split);
            QCOMPARE(s->GeneratedFileNames.contains("fb_usart.c"), !split);
            QCOMPARE(s->GeneratedFileNames.contains("fb_usart.h"), !split);
            QVERIFY(!s->GeneratedFileNames.contains("stale.c"));
        }
        s->SetSourceFileRecords({});
        // Both lists are made wrong before the toolchain changes, so the correct contents below
        // must come from the refresh and not from the rounds above.
        s->SetIncludePathsToAdd({"stale"});
        s->ToolchainChoice()->setCurrentText("MDK_V5");
        QVERIFY(userFiles().contains("fb_usart.c ..\\src\\fb_usart.c"));
        QCOMPARE(s->IncludePathsToAdd, w.GetIncludePathList());
    }

    // Each occasion asks the lists it hands over, and no other, each as a generator of the design
    // made for that list alone answers: on the big design (every page, FreeRTOS, USB, lwIP) every
    // list but the refused values and the left files has entries, so a list asked where it is not
    // due shows.
    void eachOccasionAsksItsListsOnly_data()
    {
        QTest::addColumn<unsigned>("occasion");
        QTest::addColumn<QStringList>("asked");
        // Says which settings handler is tried at the end: 1 for the one behind the split option,
        // 2 for the one behind the toolchain, 0 for none.
        QTest::addColumn<int>("handler");
        // The run asks for all the lists; the other occasions ask for a part of them. The names
        // are the keys of the map built by textOf, so a new list needs an entry there and in the
        // rows that ask for it.
        QTest::newRow("generate code") << unsigned(FormConfiguration::kRunLists)
                                       << QStringList{"used drivers", "all drivers", "copy", "groups", "include",
                                                      "delete", "left", "remove include", "refused"}
                                       << 0;
        QTest::newRow("code view") << unsigned(FormConfiguration::kCodeViewLists)
                                   << QStringList{"copy", "delete", "left"} << 0;
        QTest::newRow("split option") << unsigned(FormConfiguration::kSplitChangeLists)
                                      << QStringList{"groups", "delete", "left"} << 1;
        QTest::newRow("toolchain") << unsigned(FormConfiguration::kToolchainChangeLists)
                                   << QStringList{"groups", "include"} << 2;
    }
    void eachOccasionAsksItsListsOnly()
    {
        QFETCH(unsigned, occasion);
        QFETCH(QStringList, asked);
        QFETCH(int, handler);
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        RecordingMessageService messages;
        QFile fixture(QStringLiteral(FORGE_SOURCE_DIR "/tests/data/design/big_design.VFBP"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QString file = dir.file("big.VFBP");
        QFile design(file);
        QVERIFY(design.open(QIODevice::WriteOnly));
        // The stored design has @DIR@ where a folder belongs. It is replaced by this test's
        // folder, and the copy is what gets opened, so the fixture itself is not changed.
        design.write(QString::fromUtf8(fixture.readAll()).replace("@DIR@", dir.path()).toUtf8());
        // Closing writes out what is still buffered; OpenDesign reads the file by its name and
        // needs it complete.
        design.close();
        FormConfiguration w;
        QVERIFY(w.OpenDesign(file, false));

        // The records are turned into lines of text so that they can be compared as string lists,
        // in order and with the group each file belongs to.
        const auto groupsText = [](const QList<ProjectFileGroup> &groups) {
            QStringList text;
            for (const ProjectFileGroup &group : groups)
                for (const ProjectFile &f : group.files)
                    text << group.name + ": " + f.fileName + " " + f.relativePath;
            return text;
        };
        const auto copyText = [](const QList<CopyFileRecord> &records) {
            QStringList text;
            for (const CopyFileRecord &r : records)
                text << r.sourceFolder + r.fileName + " -> " + r.targetFolder;
            return text;
        };
        // Brings a whole set of lists into one map. The expected and the collected lists go
        // through the same conversion, so a difference lies in the contents and not in the way
        // they are written.
        const auto textOf = [&](const ProjectFileLists &l) {
            return QMap<QString, QStringList>{{"used drivers", l.usedDrivers},
                                              {"all drivers", l.allDrivers},
                                              {"copy", copyText(l.copyRecords)},
                                              {"groups", groupsText(l.sourceGroups)},
                                              {"include", l.includePaths},
                                              {"delete", l.generatedFiles},
                                              {"left", l.leftFiles},
                                              {"remove include", l.removeIncludePaths},
                                              {"refused", l.refusedValues}};
        };
        // The answers of one fresh generator per list.
        // (The generators point into the snapshot's pins.)
        const DesignSnapshot snapshot(w.Design(), w.PageRecords(), w.m_clockConfig->ClockModel(), w.ProjectOptions());
        // Makes and fills a new generator on each call, so that no list can depend on what an
        // earlier question left behind in the generator. The snapshot is kept outside because it
        // has to live as long as the generators that point into it.
        const auto fresh = [&w, &snapshot] {
            std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(ChipKindFromSeries(w.m_series)));
            snapshot.FillGenerator(generator.get());
            return generator;
        };
        ProjectFileLists answers;
        answers.usedDrivers = fresh()->GetUsedDriverFileList();
        answers.allDrivers = fresh()->GetDriverFileList();
        answers.copyRecords = fresh()->GetCopyFileList();
        answers.sourceGroups = fresh()->GetProjectGroupList();
        answers.includePaths = fresh()->GetIncludePathList();
        answers.generatedFiles = fresh()->GetRemoveFileList();
        answers.leftFiles = fresh()->GetLeftFileList();
        answers.removeIncludePaths = fresh()->GetRemoveIncludePathList();
        answers.refusedValues = fresh()->RefusedValues();
        const QMap<QString, QStringList> expected = textOf(answers);
        // An empty list would look the same whether it was asked for or not, and the comparison
        // below would say nothing about it.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(it.key() == "refused" || it.key() == "left" || !it.value().isEmpty(), qPrintable(it.key()));

        const QMap<QString, QStringList> got = textOf(w.CollectProjectLists(occasion));
        // A list that was asked for must equal the fresh generator's answer, and any other must be
        // empty. For the toolchain occasion "copy" has to be empty although the expected map has
        // entries for it.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(got.value(it.key()), asked.contains(it.key()) ? it.value() : QStringList());

        // The settings' handlers hand over what they asked and leave the other lists as they were.
        if (!handler)
            return;
        ProjectSetting *s = w.m_projectSetting;
        // Lists that can hold plain text are marked with this entry. After the handler has run, a
        // list still holding it was left alone, and one without it was replaced.
        const QStringList stale{"stale"};
        s->SetUsedDriverModules(stale);
        s->SetAllDriverModules(stale);
        s->SetCopyFileRecords({});
        s->SetSourceFileRecords({});
        s->SetIncludePathsToAdd(stale);
        s->SetGeneratedFileList(stale, stale);
        s->SetRemoveIncludePaths(stale);
        if (handler == 1)
            w.ReceiveGenerateSplitIPSiganl();
        else
            w.ReceiveIDEorAC56ChangedSiganll();
        QCOMPARE(groupsText(s->ProjectFileGroups), expected.value("groups"));
        // With the split handler the include paths stay stale while the delete and left lists are
        // new; with the toolchain handler it is the other way round. The file groups checked above
        // are refreshed by both.
        QCOMPARE(s->IncludePathsToAdd, handler == 2 ? expected.value("include") : stale);
        QCOMPARE(s->GeneratedFileNames, handler == 1 ? expected.value("delete") : stale);
        QCOMPARE(s->LeftFileNames, handler == 1 ? expected.value("left") : stale);
        // The copy records were emptied above and neither handler asks for them, so they have to
        // be empty still.
        QVERIFY(s->CopyFileRecords.isEmpty());
        QCOMPARE(s->UsedDriverModules, stale);
        QCOMPARE(s->AllDriverModules, stale);
        QCOMPARE(s->IncludePathsToRemove, stale);
    }

    // Every shipped series has its family's generation now: the C610, the last to land, reaches the
    // project dialog without an error, as the C536E does; the "not available" error of a kind
    // without writers is the generator's own (the codegen tests run it).
    void everyShippedFamilyReachesTheProjectDialog()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        QTranslator translator;
        bool dialogShown = false;
        QTimer closer;
        // One timer serves both devices. It fires once for each start, so the loop starts it again
        // before each press.
        closer.setSingleShot(true);
        connect(&closer, &QTimer::timeout, [&dialogShown] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                dialogShown = true;
                dialog->reject();
            }
        });
        for (const auto &device : QList<QStringList>{{"VN48C610", "VN48C610VCT7", "LQFP100"},
                                                     {"VN48C536E", "VN48C536EVGT7", "LQFP100"}}) {
            FormConfiguration w;
            w.StartNewDesign(&translator, device.at(0), device.at(1), device.at(2));
            // Reset for each device; otherwise the dialog of the first would count for the second.
            dialogShown = false;
            // Removes what starting the design may have reported, so that the empty list expected
            // below concerns the press alone.
            messages.messages.clear();
            closer.start(0);
            w.m_generateAction->trigger();
            QVERIFY2(dialogShown, qPrintable(device.at(0)));
            QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('\n')));
        }
    }

    // A main.c whose markers the user nested, generated again: the regions inside keep their code
    // in main.c, the rest of what the user wrote there is kept beside it, and the message names the
    // region and the side file's kind.
    void nestedMarkersInMainAreKeptBesideIt()
    {
        GeneratedC536E g;
        RecordingMessageService &messages = g.messages;
        const auto press = [&g] { g.Press(); };
        // The constructor has already run the first generation; the test makes sense only if that
        // run finished.
        QCOMPARE(messages.texts().value(messages.texts().size() - 1), QString("Generate code finished!"));
        const QString mainC = g.mainC;
        QString text = QString::fromLatin1(ReadFile(mainC));
        // Region 1 holds a whole region 3, moved there, and a region 2 besides the real one.
        const QString nested = "  /* add user code begin 1 */\n  a();\n"
                               "  /* add user code begin 2 */\n  inner_two();\n  /* add user code end 2 */\n"
                               "  keep_me_c();\n"
                               "  /* add user code begin 3 */\n  d();\n  /* add user code end 3 */\n"
                               "  e();\n  /* add user code end 1 */\n";
        const QString realTwo = "  /* add user code begin 2 */\n  real_two();\n  /* add user code end 2 */\n";
        // Makes sure the new main.c has one empty region 2 in exactly this form. If the generated
        // text changed, the replacements below would find nothing and the test would check an
        // unedited file.
        QCOMPARE(text.count("add user code begin 2 */\n\n  /* add user code end 2 */\n"), 1);
        text.replace("  /* add user code begin 2 */\n\n  /* add user code end 2 */\n", realTwo);
        // Takes region 3 out of its own place, because the user is taken to have moved it into
        // region 1.
        text.remove("    /* add user code begin 3 */\n\n    /* add user code end 3 */\n");
        text.replace("  /* add user code begin 1 */\n\n  /* add user code end 1 */\n", nested);
        // The begin and end markers still balance after the edit, so the run has to react to the
        // nesting and not to a missing marker.
        QVERIFY(text.contains(nested) && text.count("add user code begin") == text.count("add user code end"));
        QVERIFY(WriteFile(mainC, text.toLatin1()));

        press();
        // Only region 1 is named. The regions inside it are covered by its reason and get no lines
        // of their own.
        QVERIFY2(messages.texts().contains("User code not carried into the new files, kept beside them in "
                                           "\".usercode\" files:\nmain.c: 1 (other user code markers stand inside "
                                           "it, so neither it nor a region inside it was carried)"),
                 qPrintable(messages.texts().join('\n')));
        QCOMPARE(messages.texts().value(messages.texts().size() - 1), QString("Generate code finished!"));
        const QString regenerated = QString::fromLatin1(ReadFile(mainC));
        const QString side = QString::fromLatin1(ReadFile(mainC + ".usercode"));
        // The real region 2 keeps real_two(), although another region with the same number stands
        // earlier in the file, inside region 1.
        QVERIFY(regenerated.contains(realTwo));
        // Region 3 comes back at its own place, but empty: d() had been moved into region 1 and is
        // not taken from there.
        QVERIFY(regenerated.contains("    /* add user code begin 3 */\n\n    /* add user code end 3 */\n"));
        QVERIFY(side.contains("user code \"1\" (other user code markers stand inside it, so neither it nor a region "
                              "inside it was carried)"));
        QVERIFY(!side.contains("user code \"2\""));
        // Each line that stood in region 1, those of its inner regions included, must be in the
        // side file and must not be in the new main.c.
        for (const char *line : {"  a();\n", "  inner_two();\n", "  keep_me_c();\n", "  d();\n", "  e();\n"})
            QVERIFY2(side.contains(line) && !regenerated.contains(line), line);
    }

    // A main.c whose region 3 the user began inside region 2 and ended after it, generated again:
    // the real region 3 further on keeps its code; the crossed lines go to the side file under the
    // reason that names the crossing, region 2's own line beside them, and nothing is lost.
    void crossedMarkersInMainTakeNoRealRegionsPlace()
    {
        GeneratedC536E g;
        RecordingMessageService &messages = g.messages;
        const auto press = [&g] { g.Press(); };
        const QString mainC = g.mainC;
        QString text = QString::fromLatin1(ReadFile(mainC));
        // The order is begin 2, begin 3, end 2, end 3, so neither region lies wholly inside the
        // other: cross_b() belongs to both and cross_c() to region 3 alone.
        const QString crossed = "  /* add user code begin 2 */\n  two_a();\n"
                                "  /* add user code begin 3 */\n  cross_b();\n  /* add user code end 2 */\n"
                                "  cross_c();\n  /* add user code end 3 */\n";
        const QString emptyTwo = "  /* add user code begin 2 */\n\n  /* add user code end 2 */\n";
        const QString emptyThree = "    /* add user code begin 3 */\n\n    /* add user code end 3 */\n";
        const QString realThree = "    /* add user code begin 3 */\n    three_real();\n    /* add user code end 3 */\n";
        QCOMPARE(text.count(emptyTwo), 1);
        QCOMPARE(text.count(emptyThree), 1);
        // Region 2 comes first in the file, so the crossed region 3 written into it is met before
        // the real one. Taking the first region 3 found would lose three_real().
        QVERIFY(text.indexOf(emptyTwo) < text.indexOf(emptyThree));
        text.replace(emptyThree, realThree);
        text.replace(emptyTwo, crossed);
        QVERIFY(WriteFile(mainC, text.toLatin1()));

        press();
        // Two regions are named, each with its own reason: 2 because a marker stands inside it, 3
        // because its markers cross those of 2.
        QVERIFY2(messages.texts().contains(
                     "User code not carried into the new files, kept beside them in \".usercode\" files:\n"
                     "main.c: 2 (other user code markers stand inside it, so neither it nor a region inside it was "
                     "carried)\nmain.c: 3 (its markers cross those of region 2)"),
                 qPrintable(messages.texts().join('\n')));
        QCOMPARE(messages.texts().value(messages.texts().size() - 1), QString("Generate code finished!"));
        const QString regenerated = QString::fromLatin1(ReadFile(mainC));
        const QString side = QString::fromLatin1(ReadFile(mainC + ".usercode"));
        QVERIFY(regenerated.contains(realThree));
        // Region 2 is written empty again: its own line two_a() is not carried, since another
        // marker stood inside the region.
        QVERIFY(regenerated.contains(emptyTwo));
        // The entry runs from behind the begin marker of 3 to its end marker and keeps the text as
        // it stood, including the end marker of region 2 in the middle.
        QVERIFY(side.contains("/* ---- user code \"3\" (its markers cross those of region 2), as it stood: ---- */\n"
                              "\n  cross_b();\n  /* add user code end 2 */\n  cross_c();\n"));
        // Region 3 occurred twice in the old file and once in the new one. The side file must give
        // the crossing as the reason and not a smaller number of regions.
        QVERIFY(!side.contains("fewer regions"));
        // cross_b() stood in both regions, yet each line must be in the side file exactly once,
        // neither lost nor doubled.
        for (const char *line : {"  two_a();\n", "  cross_b();\n", "  cross_c();\n"})
            QVERIFY2(side.count(line) == 1 && !regenerated.contains(line), line);

        // A second press carries the same and writes the side file again as it is.
        press();
        // After the first press main.c has no crossed markers left. The second run must neither
        // change it nor drop or extend the side file.
        QCOMPARE(QString::fromLatin1(ReadFile(mainC)), regenerated);
        QCOMPARE(QString::fromLatin1(ReadFile(mainC + ".usercode")), side);
    }

    // A series whose chip kind has no generator hands empty lists over.
    void aKindWithoutFamilyHasEmptyLists()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        FormConfiguration w;
        QTranslator translator;
        w.StartNewDesign(&translator, "VN48C536E", "DEV1", "LQFP");
        // The same window gives drivers before the series is changed, so the empty lists below
        // come from the missing family and not from an empty design.
        QVERIFY(!w.GetUsedDriverFileList().isEmpty());
        // Only the series name is exchanged; pages, pins and clock stay as they are. The generator
        // is chosen from the kind that belongs to this name.
        w.m_series = "VN48C536";
        const ProjectFileLists lists = w.CollectProjectLists();
        // With no generator to ask, the result is a set of empty lists, and the call has to come
        // back without using a null generator.
        QVERIFY(lists.usedDrivers.isEmpty() && lists.allDrivers.isEmpty() && lists.copyRecords.isEmpty()
                && lists.sourceGroups.isEmpty() && lists.includePaths.isEmpty() && lists.generatedFiles.isEmpty()
                && lists.removeIncludePaths.isEmpty());
        w.m_series = "VN48C536E";
    }
};

FORGE_TEST_CLASS(TestGenerateRun)
#include "tst_GenerateRun.moc"
