/*
 * Checks the project settings dialog from three sides: the fields of its record, the widgets that
 * edit them, and the ProjectInfomation element it reads from and writes to a design file. A test
 * builds a ProjectSetting from a series, a part and a PID, changes it through widgets, setters or
 * a design file, and compares what the other sides then hold. The TempProgramDir comes first,
 * because the dialog takes the part catalogue and the remembered location and toolchain from the
 * program's folder. RecordingMessageService stands in for the message boxes: it keeps the texts
 * and gives the answers queued beforehand. Widgets are built on first access or showing, so
 * settings are also checked before any exist.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/ChipDatabaseReader.h"
#include "output/project/GenerateProjectThread.h"
#include "output/project/ProjectSetting.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/CustomLineEdit.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QXmlStreamWriter>

namespace {

// Makes the missing parent folders first. A folder that could not be made shows up as a failed
// open, and a short write also returns false.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An empty element gives a bare Root, which is the case of a design without project settings. The
// file name is fixed, so a second call with the same folder replaces the first design.
QString DesignWith(const TempProgramDir &dir, const QString &element)
{
    const QString path = dir.file("d.VFBP");
    WriteFile(path, ("<Root>" + element + "</Root>").toUtf8());
    return path;
}

// A repository whose family folder holds empty version folders of a pack.
QString Repository(const TempProgramDir &dir, const QStringList &versions)
{
    const QString repo = dir.file("repo");
    // The folders stay empty: the list of versions is made from their names alone.
    for (const QString &v : versions)
        QDir().mkpath(repo + "/FB_VN48C536E_539/" + v);
    return repo;
}

// Everything the dialog shows of its settings, to compare a dialog built early with one built late.
QStringList Shown(ProjectSetting &s)
{
    // The widget accessors build the widgets of a dialog that has none yet, so checks of
    // WidgetsBuilt() have to come before a call of this.
    QStringList shown;
    for (CustomLineEdit *edit : {s.NameEdit(), s.LocationEdit(), s.HeapEdit(), s.StackEdit(), s.PathEdit()})
        shown << edit->objectName() + "=" + edit->text() + (edit->isEnabled() ? "" : " (off)");
    for (QCheckBox *box : {s.KeepCodeBox(), s.FreePinsBox(), s.SplitBox(), s.CopyBox()})
        shown << box->text() + "=" + QString::number(box->isChecked());
    for (QRadioButton *option : {s.AllFilesOption(), s.NecessaryFilesOption()})
        shown << option->text() + "=" + QString::number(option->isChecked());
    // The entries are listed beside the current text, so two dialogs with the same selection but
    // different lists do not compare equal.
    for (CustomComboBox1 *choice : {s.ToolchainChoice(), s.CompilerChoice(), s.VersionChoice()}) {
        QStringList items;
        for (int i = 0; i < choice->count(); ++i)
            items << choice->itemText(i);
        // isHidden() tells whether the widget itself was hidden. isVisible() would be false for
        // every child as long as the dialog is not shown.
        shown << choice->objectName() + "=" + choice->currentText() + " of " + items.join(',')
                     + (choice->isHidden() ? " (hidden)" : "") + (choice->isEnabled() ? "" : " (off)");
    }
    // Entry 2 is IAR_V7.4, the one barred while FreeRTOS is active; its state and tool tip belong
    // to what the user sees.
    auto *model = qobject_cast<QStandardItemModel *>(s.ToolchainChoice()->model());
    shown << "barred=" + QString::number(!model->item(2)->isEnabled()) + " " + model->item(2)->toolTip();
    shown << "notice=" + s.NoticeLabel()->text();
    return shown;
}

// Writes the settings element alone, with no root around it, which is enough for comparing two
// states as bytes. A design file needs the root that elementRoundTrips adds.
QByteArray Element(ProjectSetting &s)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    s.WriteProjectInfo(writer);
    return bytes;
}

} // namespace

// The project settings: the record, its design-file element and the dialog that edits it.
class TestProjectSetting : public QObject
{
    Q_OBJECT
private slots:
    void newDialogStartsFromTheDeviceAndTheCatalogue()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("output/MCUList.xml", "VN48DB/MCUList.xml"));
        // This part is in the catalogue fixture, so its sizes come from there and the PID of 0 is
        // not needed.
        ProjectSetting s("VN48C536E", "VN48C536ECGT7", 0);
        QCOMPARE(s.NameEdit()->text(), QString("VN48C536ECGT7_ForgeBoard"));
        QCOMPARE(s.HeapEdit()->text(), QString("0x200"));
        QCOMPARE(s.StackEdit()->text(), QString("0x400"));
        // Each box is checked with its field, since a widget that shows the default does not prove
        // that the record holds it.
        QVERIFY(s.KeepCodeBox()->isChecked() && s.KeepUserCode);
        QVERIFY(s.SplitBox()->isChecked() && s.CodeSplitIP);
        QVERIFY(!s.FreePinsBox()->isChecked() && !s.NotUsedPinAnalog);
        QVERIFY(s.NecessaryFilesOption()->isChecked() && s.AddNecessaryFileFlag);
        QVERIFY(s.CopyBox()->isChecked() && s.UseFirmware);
        QCOMPARE(s.windowTitle(), QString("Generate code"));
        // Two banks: the first counts.
        QCOMPARE(s.FlashSize, 1048576);
        // 98304 is 0x18000, the RAM size that the linker size messages below name for this part.
        QCOMPARE(s.SramSize, 98304);
        // Without a catalogue record the PID decides: flash code 18, RAM code 5.
        ProjectSetting byPid("VN48C536E", "NOT_LISTED", (18 << 6) | (5 << 16));
        // The flash code sits from bit 6 up and the RAM code from bit 16 up: 18 << 6 is 0x480 and
        // 5 << 16 is 0x50000, so the two do not overlap. Code 18 gives 192 KB and code 5 gives 96
        // KB.
        QCOMPARE(byPid.FlashSize, 192 * 1024);
        QCOMPARE(byPid.SramSize, 96 * 1024);
    }

    // Missing elements take the reader table's value, not the dialog's default.
    void readerFollowsTheElementTable_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("split");
        QTest::addColumn<int>("compiler");
        QTest::addColumn<QString>("heap");
        QTest::addColumn<int>("heapBytes");
        QTest::addColumn<bool>("necessary");
        QTest::addColumn<bool>("copy");
        // Nearly the reverse of a new dialog, which starts with the split and the necessary files
        // on and a heap of 0x200. Reading a design without the element must replace these and not
        // leave them standing.
        QTest::newRow("no element") << QString() << QString() << false << 1 << QString() << 0 << false << true;
        // Upper-case TRUE counts as true. The heap keeps its text and is also read as a number,
        // 0x800 or 2048 bytes.
        QTest::newRow("no split, no compiler")
            << "<ProjectInfomation><ProjectName>Blinky</ProjectName><MinHeapSize>0x800</MinHeapSize>"
               "<AddNecessaryFileFlag>TRUE</AddNecessaryFileFlag></ProjectInfomation>"
            << "Blinky" << false << 1 << "0x800" << 0x800 << true << true;
        // The blanks around the compiler are ignored, and "False" switches the copy off in spite
        // of its capital. A heap that is no number stays in the field as typed, while the record
        // counts it as 0 bytes.
        QTest::newRow("all present")
            << "<ProjectInfomation><ProjectName>P</ProjectName><ARMCompiler> 0 </ARMCompiler>"
               "<CodeSplitIP>true</CodeSplitIP><MinHeapSize>zz</MinHeapSize><UseFirmware>False</UseFirmware>"
               "<AddNecessaryFileFlag>false</AddNecessaryFileFlag></ProjectInfomation>"
            << "P" << true << 0 << "zz" << 0 << false << false;
    }
    void readerFollowsTheElementTable()
    {
        QFETCH(QString, element);
        TempProgramDir dir;
        ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
        s.ReadProjectInfo(DesignWith(dir, element));
        // Text and field are compared separately, as the reader has to set both the widget and the
        // record.
        QTEST(s.NameEdit()->text(), "name");
        QTEST(s.ProjectName, "name");
        QTEST(s.CodeSplitIP, "split");
        QTEST(s.SplitBox()->isChecked(), "split");
        QTEST(s.ARMCompiler, "compiler");
        QTEST(s.HeapEdit()->text(), "heap");
        QTEST(s.MinHeapSize, "heapBytes");
        QTEST(s.AddNecessaryFileFlag, "necessary");
        QTEST(s.NecessaryFilesOption()->isChecked(), "necessary");
        QTEST(s.UseFirmware, "copy");
        QVERIFY(s.KeepUserCode); // anything but "false"
    }

    void readerLeavesAnUnofferedToolchainAndSignalsAsAUserWould()
    {
        TempProgramDir dir;
        ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
        s.ToolchainChoice()->setCurrentText("MDK_V5");
        // Attached before the read, because the signals are sent while it runs.
        QSignalSpy split(&s, &ProjectSetting::SendGenerateSplitIPSiganl);
        s.ReadProjectInfo(DesignWith(dir, "<ProjectInfomation><ToolchainIDE>IAR_V6.10</ToolchainIDE>"
                                          "<NotUsedPinAnalog>true</NotUsedPinAnalog></ProjectInfomation>"));
        // IAR_V6.10 is not among the entries, so the earlier choice stays, as text and as index 7.
        QCOMPARE(s.ToolchainChoice()->currentText(), QString("MDK_V5"));
        QCOMPARE(s.ToolchainIndex, 7);
        QVERIFY(s.NotUsedPinAnalog);
        // Two changes can send this signal: the free pins go on, and the split goes off because
        // its element is missing.
        QVERIFY(split.count() >= 1);
    }

    void elementRoundTrips()
    {
        TempProgramDir dir;
        ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
        s.ToolchainChoice()->setCurrentText("Makefile");
        s.FreePinsBox()->setChecked(true);
        // The capital X is deliberate: the element must carry the text as typed, and the reader
        // must still take it as hexadecimal.
        s.HeapEdit()->setText("0X1000");
        s.PackageVersion = "V2.1.0";
        QByteArray bytes;
        QXmlStreamWriter writer(&bytes);
        // WriteProjectInfo writes only its own element, so the caller opens and closes the root
        // around it.
        writer.writeStartElement("Root");
        QVERIFY(s.WriteProjectInfo(writer));
        writer.writeEndElement();
        // The compiler must directly follow the toolchain, and is written even when it is 0.
        QVERIFY(bytes.contains("<ToolchainIDE>Makefile</ToolchainIDE><ARMCompiler>0</ARMCompiler>"));
        QVERIFY(bytes.contains("<MinHeapSize>0X1000</MinHeapSize>"));
        const QString path = dir.file("r.VFBP");
        QVERIFY(WriteFile(path, bytes));
        ProjectSetting back("VN48C536E", "VN48C536ECBT7", 0);
        back.ReadProjectInfo(path);
        QCOMPARE(back.ToolchainIndex, 8);
        QVERIFY(back.NotUsedPinAnalog);
        QCOMPARE(back.MinHeapSize, 0x1000);
        QCOMPARE(back.PackageVersion, QString("V2.1.0"));
        // A missing compiler element would be read as 1 and a missing split as false, so 0 and
        // true show that both were really written and read back.
        QCOMPARE(back.ARMCompiler, 0);
        QVERIFY(back.CodeSplitIP);
    }

    void designFileGivesNameAndLocation_data()
    {
        QTest::addColumn<QString>("design");
        // The folder demo has the name of the design, so it counts as the project folder and the
        // location is its parent. In the second row the folder is work, not demo, and is itself
        // the location. Both rows end at work.
        QTest::newRow("in its project folder") << "work/demo/demo.VFBP";
        QTest::newRow("beside it") << "work/demo.VFBP";
    }
    void designFileGivesNameAndLocation()
    {
        QFETCH(QString, design);
        TempProgramDir dir;
        QVERIFY(WriteFile(dir.file(design), "<Root/>"));
        ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
        s.SetDesignFilePath(dir.file(design));
        QCOMPARE(s.GetProjectName(), QString("demo"));
        QCOMPARE(s.GetProjectLocation(), dir.file("work"));
        QCOMPARE(s.LocationEdit()->text(), dir.file("work"));
    }

    void freeRtosShowsTheCompilerOnlyForMdk5AndBarsIar74()
    {
        TempProgramDir dir;
        ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
        s.ToolchainChoice()->setCurrentText("MDK_V5");
        // Asked with isHidden(), as the dialog is never shown in this test.
        QVERIFY(s.CompilerChoice()->isHidden());
        s.SetFreeRtosActive(true);
        QVERIFY(!s.CompilerChoice()->isHidden() && !s.CompilerLabel()->isHidden());
        s.ToolchainChoice()->setCurrentText("Makefile");
        QVERIFY(s.CompilerChoice()->isHidden());

        // IAR_V7.4 cannot be chosen while FreeRTOS is active, so it is switched off first.
        // Switching it on again with that entry chosen must move the choice to the first one,
        // VN48_IDE, in the widget and in the record.
        s.SetFreeRtosActive(false);
        s.ToolchainChoice()->setCurrentText("IAR_V7.4");
        s.SetFreeRtosActive(true);
        QCOMPARE(s.ToolchainChoice()->currentText(), QString("VN48_IDE"));
        QCOMPARE(s.ToolchainIndex, 0);
        auto *model = qobject_cast<QStandardItemModel *>(s.ToolchainChoice()->model());
        QVERIFY(model);
        // Entry 2 is barred in the model and not removed, so the indexes of the toolchains behind
        // it stay the same: MDK_V5 is 7, Makefile 8 and CMake 9.
        QVERIFY(!model->item(2)->isEnabled());
        QCOMPARE(model->item(2)->toolTip(), QString("When FREERTOS is activated, this option is invalid."));
        s.SetFreeRtosActive(false);
        QVERIFY(model->item(2)->isEnabled());
    }

    void linkerSizesAreCheckedAgainstTheRam_data()
    {
        QTest::addColumn<QString>("heap");
        QTest::addColumn<QString>("stack");
        QTest::addColumn<QString>("message");
        // 0x20000 is 131072 bytes, above the part's 0x18000 or 98304.
        QTest::newRow("heap above the RAM")
            << "0x20000" << "0x400" << "\"Minimum Heap Size\" input error, cannot be greater than SRAM size(0x18000)";
        // Without a prefix the text is still read as hexadecimal: 0x18001 is one byte over the
        // limit, while a decimal 18001 would fit.
        QTest::newRow("stack above the RAM")
            << "0x200" << "18001" << "\"Minimum Stack Size\" input error, cannot be greater than SRAM size(0x18000)";
        QTest::newRow("heap not a number") << "xx" << "0x400" << "\"Minimum Heap Size\" input error!";
        // 0x100000000 is 2 to the power of 32 and does not fit in 32 bits, so it is reported as no
        // valid number and not as too large for the RAM.
        QTest::newRow("stack wider than 32 bits") << "0x200" << "0x100000000" << "\"Minimum Stack Size\" input error!";
        QTest::newRow("both fit") << "0x200" << "0x400" << QString();
        // The limit itself is allowed, and heap and stack are each compared with it alone.
        // Together these two are twice the RAM and still pass.
        QTest::newRow("each fits on its own") << "0x18000" << "0x18000" << QString();
    }
    void linkerSizesAreCheckedAgainstTheRam()
    {
        QFETCH(QString, heap);
        QFETCH(QString, stack);
        QFETCH(QString, message);
        TempProgramDir dir;
        // The catalogue record supplies the RAM size that the messages name.
        QVERIFY(dir.addFixture("output/MCUList.xml", "VN48DB/MCUList.xml"));
        RecordingMessageService messages;
        ProjectSetting s("VN48C536E", "VN48C536ECGT7", 0);
        s.HeapEdit()->setText(heap);
        s.StackEdit()->setText(stack);
        QCOMPARE(s.ValidateLinkerSizes(), message.isEmpty());
        // Comparing the whole list proves that there is one message at most, also when a size is
        // refused.
        QCOMPARE(messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty()) {
            QCOMPARE(messages.messages.first().title, QString("Error"));
            QCOMPARE(messages.messages.first().buttonTexts.value(QMessageBox::Ok), QString("OK"));
            QCOMPARE(s.HeapEdit()->text(), heap); // the user's text stays
        }
    }

    void versionsOfTheFamilyAreListed()
    {
        TempProgramDir dir;
        // Given out of order and with two odd folders, so that sorting, filtering and shortening
        // are all seen in the list.
        const QString repo = Repository(dir, {"VN48C536E_539_Firmware_Library_V2.1.0",
                                              "VN48C536E_539_Firmware_Library_V2.0.9", "Backup",
                                              "VN48C536E_539_Firmware_Library"});
        ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
        // Before a repository is set there is no pack, and the notice already says so.
        QVERIFY(!s.NoticeLabel()->text().isEmpty());
        s.updateRepoPath(repo);
        QStringList shown;
        for (int i = 0; i < s.VersionChoice()->count(); ++i)
            shown << s.VersionChoice()->itemText(i);
        // Names ending in a version are shortened to it, the library folder without one keeps its
        // full name, and Backup is left out. The highest version is chosen, and the path shows its
        // full folder name.
        QCOMPARE(shown, QStringList({"VN48C536E_539_Firmware_Library", "V2.0.9", "V2.1.0"}));
        QCOMPARE(s.VersionChoice()->currentText(), QString("V2.1.0"));
        QCOMPARE(s.PathEdit()->text(), repo + "/FB_VN48C536E_539/VN48C536E_539_Firmware_Library_V2.1.0");
        QVERIFY(s.NoticeLabel()->text().isEmpty());

        // A repository that does not exist must clear the list and the path of the one before, or
        // the dialog would go on offering a pack from the old place.
        s.updateRepoPath(dir.file("nowhere"));
        QCOMPARE(s.VersionChoice()->count(), 0);
        QVERIFY(s.PathEdit()->text().isEmpty());
        QCOMPARE(s.NoticeLabel()->text(), QString("The firmware package of VN48C536E does not exist, please click "
                                                "\"Package Manager\" to install the firmware package."));
        // Unchecking the copy box clears the notice and the flag.
        s.CopyBox()->setChecked(false);
        QVERIFY(!s.UseFirmware);
        QVERIFY(s.NoticeLabel()->text().isEmpty());
        QVERIFY(!s.VersionChoice()->isEnabled());
    }

    void withoutTheCopyBoxOkOnlyFixesFolderAndDesign()
    {
        TempProgramDir dir;
        RecordingMessageService messages;
        ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
        s.CopyBox()->setChecked(false);
        s.HeapEdit()->setText("xx"); // not checked without a run
        s.NameEdit()->setText("Blinky");
        s.LocationEdit()->setText(dir.file("p"));
        // The slot is called directly, without showing the dialog. With the copy box off, OK
        // settles the paths and accepts but writes no project.
        s.OK_btnSlot();
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(s.result(), 1);
        QCOMPARE(s.ProjectFolder, dir.file("p/Blinky"));
        // The design file takes the project's name and lies in the project's own folder.
        QCOMPARE(s.DesignFilePath, dir.file("p/Blinky/Blinky.VFBP"));
        // Only the paths are set here; the folder is not made.
        QVERIFY(!QFileInfo::exists(dir.file("p/Blinky")));
    }

    void projectFolderFollowsAnOpenDesign_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        // The open design lies in p itself. Keeping its name keeps the project in p and does not
        // nest it as p/demo; another name gets its own folder, p/demo2.
        QTest::newRow("the design's name") << "demo" << "p";
        QTest::newRow("another name") << "demo2" << "p/demo2";
    }
    void projectFolderFollowsAnOpenDesign()
    {
        QFETCH(QString, name);
        QFETCH(QString, folder);
        TempProgramDir dir;
        RecordingMessageService messages;
        QVERIFY(WriteFile(dir.file("p/demo.VFBP"), "<Root/>"));
        ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
        s.SetDesignFilePath(dir.file("p/demo.VFBP"));
        // Marks the design as an existing one, so the folder p that is already there raises no
        // question.
        s.NewDesign = false;
        s.CopyBox()->setChecked(false);
        // Set after SetDesignFilePath, which fills name and location from the design and would
        // overwrite them.
        s.NameEdit()->setText(name);
        s.LocationEdit()->setText(dir.file("p"));
        s.OK_btnSlot();
        QCOMPARE(s.ProjectFolder, dir.file(folder));
        QVERIFY(messages.messages.isEmpty());
    }

    void okRefusesEmptyAndUnsafeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << "Project name or project location is empty!";
        // The name becomes a folder and part of file names: ".." would lead above the location,
        // "." would be the location itself, and "a/b" would make two levels.
        const QString unsafe = "The project name may only hold the letters A to Z and a to z, the digits 0 to 9 and "
                               "the characters '_', '.' and '-' (not \".\" or \"..\").";
        QTest::newRow("blank") << "my project" << unsafe;
        QTest::newRow("climbs") << ".." << unsafe;
        QTest::newRow("the location itself") << "." << unsafe;
        QTest::newRow("folder") << "a/b" << unsafe;
    }
    void okRefusesEmptyAndUnsafeNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        TempProgramDir dir;
        RecordingMessageService messages;
        ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
        s.NameEdit()->setText(name);
        // The location is valid in all rows, so only the name can be the reason for the refusal.
        s.LocationEdit()->setText(dir.path());
        s.OK_btnSlot();
        // The copy box is left on and no pack is set up, so a single message shows that the name
        // is judged before any question about the pack.
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(s.result(), 0);
    }

    // A location the project cannot be written in is one error naming the folder, asked nothing,
    // with or without the firmware copy; nothing is made.
    void anUnwritableLocationIsOneErrorNamingTheFolder_data()
    {
        QTest::addColumn<bool>("copy");
        QTest::newRow("project only") << false;
        QTest::newRow("with the firmware copy") << true;
    }
    void anUnwritableLocationIsOneErrorNamingTheFolder()
    {
        QFETCH(bool, copy);
        TempProgramDir dir;
        RecordingMessageService messages;
        // A plain file in the middle of the path stops the folder from being made for any user,
        // whereas taking away write permission would not stop root.
        QVERIFY(WriteFile(dir.file("p/notes.txt"), "a file, not a folder"));
        ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
        s.CopyBox()->setChecked(copy);
        s.NameEdit()->setText("Blinky");
        s.LocationEdit()->setText(dir.file("p/notes.txt/projects"));
        s.OK_btnSlot();
        // The message names p/notes.txt, the part of the path that is in the way, and not the full
        // location that was entered.
        QCOMPARE(messages.texts(), QStringList{"The project cannot be written in the folder \"" + dir.file("p/notes.txt")
                                               + "\": the folder is not writable or is a file."});
        QCOMPARE(messages.messages.first().kind, MessageService::Kind::Error);
        QCOMPARE(s.result(), 0);
        QVERIFY(QFileInfo(dir.file("p/notes.txt")).isFile());
    }

    // A location the file system does not take is the one message saying why, asked nothing,
    // before anything is made.
    void aLocationTheFileSystemDoesNotTakeIsOneError_data()
    {
        QTest::addColumn<QString>("location");   // "<dir>" stands for the test's folder
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // On Linux /proc exists but takes no new folders, even from root.
        QTest::newRow("under /proc") << "/proc/forge" << "Blinky"
                                     << "The project cannot be written in the folder \"/proc\": the folder is not "
                                        "writable or is a file.";
        // Each round adds a slash and 99 letters, so 50 rounds make 5,000 characters. Every single
        // name stays below 255, which leaves the length of the whole path as the only reason for
        // the refusal.
        QString deep = "<dir>";
        for (int i = 0; i < 50; ++i)
            deep += "/" + QString(99, QChar('d'));
        // The exact count depends on the length of the temporary folder's path, so only its first
        // digit is compared.
        QTest::newRow("a 5,000-character path") << deep << "Blinky" << "its path has 5";
        QTest::newRow("a 300-character folder name") << "<dir>/" + QString(300, QChar('f')) << "Blinky"
                                                     << "in its path is longer than the 255 characters a file system "
                                                        "takes.";
        // The limit of 239 leaves 255 - 239 = 16 characters for what the project's files add to
        // the name.
        QTest::newRow("a 300-character project name") << "<dir>" << QString(300, QChar('n'))
                                                      << "The project name is too long: its files are named after "
                                                         "it, and a file name may have at most 255 characters, so "
                                                         "the name may have at most 239.";
    }
    void aLocationTheFileSystemDoesNotTakeIsOneError()
    {
        QFETCH(QString, location);
        QFETCH(QString, name);
        QFETCH(QString, message);
        // Each round has its own folder, messages and dialog, so the second does not see what the
        // first left.
        for (const bool copy : {false, true}) {
            TempProgramDir dir;
            RecordingMessageService messages;
            ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
            s.CopyBox()->setChecked(copy);
            s.NameEdit()->setText(name);
            // replace() changes the string it is called on. Working on a copy keeps "<dir>" in the
            // fetched location for the second round, which has another folder.
            s.LocationEdit()->setText(QString(location).replace("<dir>", dir.path()));
            s.OK_btnSlot();
            QCOMPARE(messages.messages.size(), 1);
            QCOMPARE(messages.messages.first().kind, MessageService::Kind::Error);
            const QString text = messages.texts().first();
            // The word "continue" belongs to the questions that can be answered with yes; a
            // refusal must not offer that.
            QVERIFY2(text.contains(message) && !text.contains("continue"), qPrintable(text));
            QCOMPARE(s.result(), 0);
            // These are the first folders that the long rows would make, so the refusal must come
            // before any of them exists.
            QVERIFY(!QFileInfo::exists(dir.file(QString(99, QChar('d')))));
            QVERIFY(!QFileInfo::exists(dir.file(QString(300, QChar('f')))));
        }
    }

    // A project folder's own path may have 1,024 characters, and the message for a longer one
    // says that limit with the folder's count: the check and the message count the same path.
    void aLongProjectFolderIsRefusedWithTheLimitItBreaks_data()
    {
        QTest::addColumn<int>("length");       // of the project folder: location + "/" + name
        QTest::addColumn<bool>("taken");
        QTest::newRow("1,024 characters") << 1024 << true;
        QTest::newRow("1,025 characters") << 1025 << false;
        QTest::newRow("2,000 characters") << 2000 << false;
    }
    void aLongProjectFolderIsRefusedWithTheLimitItBreaks()
    {
        QFETCH(int, length);
        QFETCH(bool, taken);
        TempProgramDir dir;
        RecordingMessageService messages;
        const QString name = "Blinky";
        QString location = dir.path();
        // Folders of about 100 characters down to the length.
        const int rest = length - int(name.size()) - 1 - int(location.size());
        // Rounds up, so that no folder takes more than 101 characters with its slash. With a
        // temporary path of 20 characters and a length of 1024, rest is 1024 - 6 - 1 - 20 = 997
        // and parts is 1097 / 101 = 10. The loop then gives 7 folders 99 letters and 3 folders 98,
        // and with the slashes 700 + 297 = 997.
        const int parts = (rest + 100) / 101;
        for (int i = 0; i < parts; ++i)
            location += "/" + QString(rest / parts + (i < rest % parts ? 1 : 0) - 1, QChar('d'));
        const QString folder = location + "/" + name;
        // Confirms the sum above, as the rows differ by a single character and would otherwise
        // test the wrong side of the limit.
        QCOMPARE(folder.size(), length);
        ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
        s.CopyBox()->setChecked(false);
        s.NameEdit()->setText(name);
        s.LocationEdit()->setText(location);
        s.OK_btnSlot();
        if (taken) {
            QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join('\n')));
            QCOMPARE(s.result(), 1);
            // After an accepted OK the location is the project folder itself, no longer the folder
            // it was entered with.
            QCOMPARE(s.GetProjectLocation(), folder);
            return;
        }
        QCOMPARE(messages.messages.size(), 1);
        const QString text = messages.texts().first();
        // Only the first 70 characters of the folder and the end of the message are compared,
        // which leaves open how the middle of a long path is shown.
        QVERIFY2(text.startsWith("The project cannot be written in the folder \"" + folder.left(70)), qPrintable(text));
        QVERIFY2(text.endsWith(QString("\": its path has %1 characters, and a project folder's path may have at most "
                                       "1024.")
                                   .arg(length)),
                 qPrintable(text));
        QCOMPARE(s.result(), 0);
    }

    // A relative location is taken from the open design's folder; without a saved design it is
    // refused, never taken from the folder the program was started in.
    void aRelativeLocationFollowsTheDesign()
    {
        TempProgramDir dir;
        RecordingMessageService messages;
        ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
        s.CopyBox()->setChecked(false);
        s.NameEdit()->setText("Blinky");
        s.LocationEdit()->setText("out");
        s.OK_btnSlot();
        QCOMPARE(messages.texts(), QStringList{"The project location \"out\" is not a full path: choose its folder "
                                               "with the button beside it."});
        QCOMPARE(s.result(), 0);
        // Cleared so that the check below sees only what the second OK says.
        messages.messages.clear();
        QVERIFY(WriteFile(dir.file("p/demo.VFBP"), "<Root/>"));
        // From here on there is a folder, p, that a relative location can start from.
        s.SetDesignFilePath(dir.file("p/demo.VFBP"));
        s.NameEdit()->setText("Blinky");
        // The detour through out is resolved without that folder existing: p/out/../build becomes
        // p/build. Name and location are entered again because SetDesignFilePath replaced them.
        s.LocationEdit()->setText("out/../build");
        s.OK_btnSlot();
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(s.ProjectFolder, dir.file("p/build/Blinky"));
        QCOMPARE(s.result(), 1);
    }

    void anExistingFolderOfANewDesignIsAskedFor()
    {
        TempProgramDir dir;
        RecordingMessageService messages;
        QVERIFY(QDir().mkpath(dir.file("p/Blinky")));
        ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
        s.CopyBox()->setChecked(false);
        s.NameEdit()->setText("Blinky");
        s.LocationEdit()->setText(dir.file("p"));
        // Queued before the call, as the slot asks and takes the answer before it returns.
        messages.answers.enqueue(QMessageBox::Cancel);
        s.OK_btnSlot();
        QCOMPARE(messages.texts(), QStringList{dir.file("p/Blinky") + " already exists, do you want to overwrite it?"});
        QCOMPARE(messages.messages.first().title, QString("Warning"));
        QCOMPARE(s.result(), 0);
        // A design generated before, keeping user code: no question.
        s.NewDesign = false;
        s.OK_btnSlot();
        // Still the one message from the first OK: the second asked nothing and was accepted.
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(s.result(), 1);
    }

    void aSeriesWithoutItsPackIsNamedInTheQuestion()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("output/MCUList.xml", "VN48DB/MCUList.xml"));
        RecordingMessageService messages;
        ProjectSetting s("VN48C539", "VN48C539CGT7", 0);
        s.NameEdit()->setText("P");
        s.LocationEdit()->setText(dir.path());
        // The answer Yes continues without the pack.
        messages.answers.enqueue(QMessageBox::Yes);
        s.OK_btnSlot();
        QCOMPARE(messages.texts(), QStringList{"The Firmware Package(VN48C539_Firmware_Library_V2.x.x) by the Project "
                                               "is not available, Please confirm whether to continue?"});
        QCOMPARE(s.result(), 1);
        // Without a pack no project is written, yet the dialog is accepted and the design path is
        // set, so the design itself still has its place.
        QVERIFY(!s.ProjectWritten);
        QCOMPARE(s.DesignFilePath, dir.file("P/P.VFBP"));
    }

    void thePackCheckNeedsItsFoldersAndTheBoard()
    {
        TempProgramDir dir;
        const QString pack = dir.file("VN48C536E_539_Firmware_Library_V2.1.0");
        for (const char *f : {"/libraries", "/middlewares"})
            QDir().mkpath(pack + f);
        ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
        s.FirmwarePath = pack;
        // The two common folders alone are not enough; the templates of the evaluation board are
        // missing.
        QVERIFY(!s.IsFirmwarePackValid());
        QDir().mkpath(pack + "/project/vn_evb_c536e/templates");
        QVERIFY(s.IsFirmwarePackValid());
        // The same contents under another folder name are refused, so the name is part of the
        // check.
        const QString renamed = dir.file("VN48C536E_539_Library");
        QVERIFY(QDir().rename(pack, renamed));
        s.FirmwarePath = renamed;
        QVERIFY(!s.IsFirmwarePackValid());
    }

    void theWriterGetsTheCompilerAndTheNeededDrivers_data()
    {
        QTest::addColumn<QString>("toolchain");
        QTest::addColumn<bool>("freeRtos");
        QTest::addColumn<int>("compiler");
        // The compiler picked below, index 1, is passed on only where the choice is shown, for
        // MDK_V5 with FreeRTOS. The other rows get 2, whatever is picked.
        QTest::newRow("MDK_V5 with FreeRTOS") << "MDK_V5" << true << 1;
        QTest::newRow("MDK_V5 without") << "MDK_V5" << false << 2;
        QTest::newRow("Makefile") << "Makefile" << true << 2;
    }
    void theWriterGetsTheCompilerAndTheNeededDrivers()
    {
        QFETCH(QString, toolchain);
        QFETCH(bool, freeRtos);
        TempProgramDir dir;
        ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
        s.ToolchainChoice()->setCurrentText(toolchain);
        s.SetFreeRtosActive(freeRtos);
        s.CompilerChoice()->setCurrentIndex(1);
        // Setting unused pins to analog needs the GPIO driver, so the writer has to add it to the
        // modules in use.
        s.FreePinsBox()->setChecked(true);
        // The capitals in USART check that the names reach the writer in lower case.
        s.SetUsedDriverModules({"vn48c536e_539_crm", "vn48c536e_539_USART"});
        std::unique_ptr<GenerateProjectThread> worker = s.CreateProjectWriter(false);
        QTEST(worker->ArmCompilerChoice, "compiler");
        const QStringList needed = {"vn48c536e_539_crm", "vn48c536e_539_usart", "vn48c536e_539_gpio"};
        QCOMPARE(worker->UsedDriverModules, needed);
        // Asked again, the GPIO driver is not added twice.
        s.SetUsedDriverModules(worker->UsedDriverModules);
        QCOMPARE(s.CreateProjectWriter(false)->UsedDriverModules, needed);
        s.AllFilesOption()->click();
        s.SetAllDriverModules({"vn48c536e_539_crm", "vn48c536e_539_tmr"});
        // With all files chosen the full list is passed as it is. The free pins box is still on,
        // but no GPIO driver is added here.
        QCOMPARE(s.CreateProjectWriter(false)->UsedDriverModules,
                 QStringList({"vn48c536e_539_crm", "vn48c536e_539_tmr"}));
    }

    void closingRemembersLocationAndToolchain()
    {
        TempProgramDir dir;
        {
            ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
            s.ToolchainChoice()->setCurrentText("CMake");
            // A location of blanks only is not remembered, while the toolchain is still stored.
            s.LocationEdit()->setText("   ");
            s.close();
        }
        QString value;
        QVERIFY(ChipDatabaseReader::ReadConfigValue(AppPaths::configFile(), "ToolchainIDE", value));
        QCOMPARE(value, QString("CMake"));
        // ReadConfigValue returns false for a value that is not there.
        QVERIFY(!ChipDatabaseReader::ReadConfigValue(AppPaths::configFile(), "ProjectLocation", value));
        {
            ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
            // The new dialog has taken the toolchain from the config file: CMake is entry 9.
            QCOMPARE(s.ToolchainIndex, 9);
            s.LocationEdit()->setText(dir.file("work"));
            s.close();
        }
        ProjectSetting again("VN48C536E", "VN48C536ECBT7", 0);
        QCOMPARE(again.LocationEdit()->text(), dir.file("work"));
        // The remembered location is put into the record as well as into the field.
        QCOMPARE(again.ProjectFolder, dir.file("work"));
        QCOMPARE(again.ToolchainChoice()->currentText(), QString("CMake"));
    }
    // The location is typed as a user types it, and taken as a chosen one is: the OK that follows
    // writes the project there.
    void aTypedLocationIsTakenAsBrowseTakesIt()
    {
        TempProgramDir dir;
        RecordingMessageService messages;
        ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
        s.CopyBox()->setChecked(false);
        s.NameEdit()->setText("Blinky");
        QVERIFY(!s.LocationEdit()->isReadOnly());
        s.LocationEdit()->clear();
        // Sends one key event for each character, so the record has to follow the typing and not
        // only a setText.
        QTest::keyClicks(s.LocationEdit(), dir.file("typed"));
        QCOMPARE(s.LocationEdit()->text(), dir.file("typed"));
        // Before OK this is the typed folder. After it the project's name is added, giving
        // typed/Blinky.
        QCOMPARE(s.GetProjectLocation(), dir.file("typed"));
        s.OK_btnSlot();
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join('\n')));
        QCOMPARE(s.result(), 1);
        QCOMPARE(s.GetProjectLocation(), dir.file("typed/Blinky"));
        QCOMPARE(s.GetDesignFilePath(), dir.file("typed/Blinky/Blinky.VFBP"));
    }

    // A location OK refused is not what the next design's dialog starts from; the last one taken is.
    void aRefusedLocationIsNotHandedOn()
    {
        TempProgramDir dir;
        RecordingMessageService messages;
        QVERIFY(WriteFile(dir.file("p/notes.txt"), "a file, not a folder"));
        {
            // Leaves work in the config file as the last location that was taken.
            ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
            s.LocationEdit()->setText(dir.file("work"));
            s.close();
        }
        // One location is refused for being relative, the other for having a file in its path.
        for (const QString &refused : {QString("relative/place"), dir.file("p/notes.txt/projects")}) {
            ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
            s.CopyBox()->setChecked(false);
            s.NameEdit()->setText("Blinky");
            s.LocationEdit()->setText(refused);
            s.OK_btnSlot();
            QCOMPARE(s.result(), 0);
            // Closing stores the location, and here the field still holds the refused one; it must
            // not replace work.
            s.close();
            ProjectSetting next("VN48C536E", "VN48C536ECBT7", 0);
            QCOMPARE(next.LocationEdit()->text(), dir.file("work"));
        }
        // The recorder is shared by both rounds: one refusal each, and none from the closing.
        QCOMPARE(messages.messages.size(), 2);
    }

    // A showing left without OK (Cancel, Escape, the title bar's close button) leaves every
    // setting as the dialog was shown with it, also after an OK that refused what was typed: the
    // next showing and the design file have the old values, and the window's file lists, told of
    // each change, are told of the way back.
    void leftWithoutOkTheSettingsAreAsShown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("location");   // "<dir>" stands for the test's folder
        QTest::addColumn<QString>("heap");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("refusal");    // a part of OK's message; empty: no OK
        QTest::newRow("changed, Cancel") << "Other" << "<dir>/elsewhere" << "0x300" << "cancel" << "";
        QTest::newRow("refused name, Cancel") << "my project" << "<dir>/elsewhere" << "0x200" << "cancel"
                                              << "The project name may only hold";
        QTest::newRow("relative location, Escape") << "Other" << "relative/place" << "0x200" << "escape"
                                                   << "is not a full path";
        QTest::newRow("unwritable location, close button") << "Other" << "<dir>/notes.txt/projects" << "0x200"
                                                           << "close" << "the folder is not writable or is a file";
        // Name and location are acceptable in this row, so OK gets as far as the linker sizes,
        // which it checks because the copy box is still on.
        QTest::newRow("heap over the RAM, Cancel") << "Other" << "<dir>/elsewhere" << "0x100000" << "cancel"
                                                   << "\"Minimum Heap Size\" input error, cannot be greater";
    }
    void leftWithoutOkTheSettingsAreAsShown()
    {
        QFETCH(QString, name);
        QFETCH(QString, location);
        QFETCH(QString, heap);
        QFETCH(QString, closing);
        QFETCH(QString, refusal);
        TempProgramDir dir;
        RecordingMessageService messages;
        QVERIFY(WriteFile(dir.file("notes.txt"), "a file, not a folder"));
        ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
        // Gives the dialog a known name and location to return to. The spies come after it, so
        // they count only the changes made while it is shown.
        s.ShowProjectPlace({"Blinky", dir.file("work")});
        QSignalSpy split(&s, &ProjectSetting::SendGenerateSplitIPSiganl);
        QSignalSpy toolchain(&s, &ProjectSetting::SendIDEorAC56ChangedSiganl);
        // Takes the element and, beside it, the values that other code reads directly from the
        // record, so a field that is not put back shows even if the element looks right.
        const auto settings = [&s] {
            return QStringList{QString::fromUtf8(Element(s)), s.GetProjectName(), s.GetProjectLocation(),
                               QString::number(s.ToolchainIndex), QString::number(s.MinHeapSize),
                               QString::number(s.MinStackSize), QString::number(s.AddNecessaryFileFlag),
                               s.GetFirmwarePath()};
        };
        const QStringList before = settings();
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        // Taken before the first edit, to compare with the second showing.
        const QStringList shown = Shown(s);

        s.NameEdit()->setText(name);
        s.LocationEdit()->clear();
        QTest::keyClicks(s.LocationEdit(), QString(location).replace("<dir>", dir.path()));
        s.HeapEdit()->setText(heap);
        s.ToolchainChoice()->setCurrentText("CMake");
        s.KeepCodeBox()->setChecked(false);
        s.FreePinsBox()->setChecked(true);
        s.SplitBox()->setChecked(false);
        s.AllFilesOption()->click();
        // The edits reach the record at once, without OK. If they did not, the comparison after
        // closing would prove nothing.
        QVERIFY(settings() != before);
        if (!refusal.isEmpty()) {
            s.OkButton()->click();
            QCOMPARE(messages.messages.size(), 1);
            QVERIFY2(messages.texts().first().contains(refusal), qPrintable(messages.texts().first()));
            // A refused OK leaves the dialog open with what was entered, and the way out below
            // starts from that state.
            QVERIFY(s.isVisible());
        }
        if (closing == "cancel")
            s.CancelButton()->click();
        else if (closing == "escape")
            QTest::keyClick(&s, Qt::Key_Escape);
        else
            s.close();
        QVERIFY(!s.isVisible());
        QCOMPARE(s.result(), 0);
        QCOMPARE(settings(), before);
        // There and back: the free pins and the split, and the toolchain.
        QCOMPARE(split.count(), 4);
        QCOMPARE(toolchain.count(), 2);

        // The next showing is the one before, and so is what closing it hands on.
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QCOMPARE(Shown(s), shown);
        s.CancelButton()->click();
        // Cancel has already hidden the dialog. The close after it must change nothing and must
        // leave the old location in the config file.
        s.close();
        QCOMPARE(settings(), before);
        QString remembered;
        QVERIFY(ChipDatabaseReader::ReadConfigValue(AppPaths::configFile(), "ProjectLocation", remembered));
        QCOMPARE(remembered, dir.file("work"));
        // Neither the edits nor a refused OK may have made the folder that was typed.
        QVERIFY(!QFileInfo::exists(dir.file("elsewhere")));
    }

    // The dialog starts 900 pixels wide, or as wide as the screen when that is less.
    void theDialogStartsTheFullWidth()
    {
        TempProgramDir dir;
        ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // On a screen with 800 usable pixels the dialog is 800 wide, on one with 1366 it is 900.
        QCOMPARE(s.width(), qMin(900, available.width()));
        QVERIFY(s.height() <= available.height() - 20);
    }

    // The dialog's widgets wait for its first showing; what was set before is what it shows.
    void widgetsAreBuiltWhenFirstShownWithTheSettingsOfTheRecord()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("output/MCUList.xml", "VN48DB/MCUList.xml"));
        const QString repo = Repository(dir, {"VN48C536E_539_Firmware_Library_V2.0.9",
                                              "VN48C536E_539_Firmware_Library_V2.1.0"});
        const QString design =
            DesignWith(dir, "<ProjectInfomation><ProjectName>Blinky</ProjectName><ProjectLocation>" + dir.file("w")
                                + "</ProjectLocation><ToolchainIDE>MDK_V5</ToolchainIDE><ARMCompiler>0</ARMCompiler>"
                                  "<KeepUserCode>false</KeepUserCode><NotUsedPinAnalog>true</NotUsedPinAnalog>"
                                  "<MinHeapSize>0x800</MinHeapSize><MinStackSize>0x1000</MinStackSize>"
                                  "<AddNecessaryFileFlag>false</AddNecessaryFileFlag></ProjectInfomation>");
        // The same steps on a dialog built at once and on one built only when shown.
        ProjectSetting early("VN48C536E", "VN48C536ECGT7", 0);
        // Asking for a widget is enough to build them all; late is not asked for one until it is
        // shown.
        QVERIFY(early.NameEdit());
        ProjectSetting late("VN48C536E", "VN48C536ECGT7", 0);
        QCOMPARE(late.windowTitle(), QString("Generate code"));
        // The spies live for one round, so the counts of the two dialogs are not added up. The
        // unbuilt dialog must send the same signals, though it has no widgets to send them for it.
        for (ProjectSetting *s : {&early, &late}) {
            QSignalSpy split(s, &ProjectSetting::SendGenerateSplitIPSiganl);
            QSignalSpy toolchain(s, &ProjectSetting::SendIDEorAC56ChangedSiganl);
            s->ReadProjectInfo(design);
            // A change signals as the widgets would: the free pins and the split, toolchain and compiler.
            QCOMPARE(split.count(), 2);
            QCOMPARE(toolchain.count(), 1);
            s->updateRepoPath(repo);
            s->SetFreeRtosActive(true);
            // Comes after the read, so Board and place replace the design's Blinky and w.
            s->ShowProjectPlace({"Board", dir.file("place")});
        }
        QVERIFY(!late.WidgetsBuilt());
        QCOMPARE(Element(late), Element(early));
        QCOMPARE(late.GetFirmwarePath(), repo + "/FB_VN48C536E_539/VN48C536E_539_Firmware_Library_V2.1.0");
        QCOMPARE(late.CurrentProjectPlace().location, dir.file("place"));
        // Asked a second time, because the element, the pack path and the project place have been
        // read since and must not have built the widgets.
        QVERIFY(!late.WidgetsBuilt());

        late.show();
        QVERIFY(late.WidgetsBuilt());
        QVERIFY(QTest::qWaitForWindowExposed(&late));
        // Shown before the comparison, so that both have gone through the same layout and their
        // sizes can be compared too.
        early.show();
        QVERIFY(QTest::qWaitForWindowExposed(&early));
        QCOMPARE(Shown(late), Shown(early));
        QCOMPARE(late.size(), early.size());
        QCOMPARE(late.NameEdit()->text(), QString("Board"));
        QCOMPARE(late.ToolchainChoice()->currentText(), QString("MDK_V5"));
        // MDK_V5 from the design and FreeRTOS switched on together make the compiler choice
        // appear, though both were set before the widget existed.
        QVERIFY(!late.CompilerChoice()->isHidden());
        QCOMPARE(late.CompilerChoice()->currentIndex(), 0);
        QVERIFY(late.AllFilesOption()->isChecked());
        QCOMPARE(late.VersionChoice()->currentText(), QString("V2.1.0"));

        // Edits in the built dialog reach the element and the project writer.
        late.NameEdit()->setText("Edited");
        late.HeapEdit()->setText("0x300");
        late.ToolchainChoice()->setCurrentText("CMake");
        late.SplitBox()->setChecked(true);
        // Versions are listed in ascending order, so entry 0 is V2.0.9 and the pack path has to
        // follow it.
        late.VersionChoice()->setCurrentIndex(0);
        const QByteArray bytes = Element(late);
        QVERIFY(bytes.contains("<ProjectName>Edited</ProjectName>"));
        QVERIFY(bytes.contains("<ToolchainIDE>CMake</ToolchainIDE>"));
        QVERIFY(bytes.contains("<MinHeapSize>0x300</MinHeapSize>"));
        QVERIFY(bytes.contains("<CodeSplitIP>true</CodeSplitIP>"));
        QCOMPARE(late.ToolchainIndex, 9);
        QCOMPARE(late.CurrentProjectPlace().name, QString("Edited"));
        QCOMPARE(late.GetFirmwarePath(), repo + "/FB_VN48C536E_539/VN48C536E_539_Firmware_Library_V2.0.9");
        // The stack is still the design's 0x1000, so both sizes are well below the RAM of 0x18000.
        QVERIFY(late.ValidateLinkerSizes());
        QCOMPARE(late.MinHeapSize, 0x300);
    }

    // Closing a dialog that was never shown still remembers the location and toolchain it holds.
    void anUnbuiltDialogRemembersWhatItHolds()
    {
        TempProgramDir dir;
        {
            ProjectSetting s("VN48C536E", "VN48C536ECBT7", 0);
            s.ReadProjectInfo(DesignWith(dir, "<ProjectInfomation><ProjectLocation>" + dir.file("w")
                                                  + "</ProjectLocation><ToolchainIDE>Makefile</ToolchainIDE>"
                                                    "</ProjectInfomation>"));
            s.close();
            // Storing the settings on close must work from the record, without building widgets
            // for it.
            QVERIFY(!s.WidgetsBuilt());
        }
        ProjectSetting again("VN48C536E", "VN48C536ECBT7", 0);
        // The record is read before any widget is asked for; the accessors after it build the
        // widgets, which then have to show the same values.
        QCOMPARE(again.ProjectFolder, dir.file("w"));
        QCOMPARE(again.ToolchainIndex, 8);
        QCOMPARE(again.ToolchainChoice()->currentText(), QString("Makefile"));
        QCOMPARE(again.LocationEdit()->text(), dir.file("w"));
    }
};

FORGE_TEST_CLASS(TestProjectSetting)
#include "tst_ProjectSetting.moc"
