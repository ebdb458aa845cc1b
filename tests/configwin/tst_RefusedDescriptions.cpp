/*
 * Runs the design-opening code on a temporary copy of the chip database that each test alters
 * first, then looks at what the window shows, says and reads. One test rewrites an attribute in
 * the device file, puts a readable description where the altered path leads and opens a small
 * design of that device. The other, built on Linux only, adds a series to the catalogue whose name
 * is a path, fills the folder it leads to and starts a design of it in four ways while inotify
 * counts opens there. In both, the database has to be altered before the first window is made. The
 * files put in place are valid, so a read of them would show.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "app/DeviceChooser.h"
#include "app/FormConfiguration.h"
#include "app/MainWindow.h"
#include "app/New_Design_Select.h"
#include "app/PeripheralsConfig.h"
#include "widgets/CustomComboBox1.h"
#include "chipdb/UiLanguage.h"
#include "design/DevicePinInfo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

#include <memory>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>
#endif

// A device file of the shipped database whose entry names its description outside the
// Peripherals folder: the design opens, the module is listed unavailable, one message names
// the device file and the value, and the file the value points at is never read.
class TestRefusedDescriptions : public QObject
{
    Q_OBJECT

    static const QString Series;
    // Has to be a device of Series: DevicePath joins the two into one file path, and the designs
    // written here name both.
    static const QString Device;

    static QString DevicePath(const TempProgramDir &dir)
    {
        return dir.file("VN48DB/device/" + Series + "/" + Device + ".xml");
    }

    // Returns false when the file can't be read or no entry matches, so a test can't go on with an
    // unaltered database. The attribute has to stand after InstanceName in the same tag.
    static bool SetAttribute(const QString &devicePath, const QString &instance, const QString &attribute,
                             const QString &value)
    {
        QFile file(devicePath);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        // [^>]* keeps the match inside one tag, and the space before the attribute makes "Name"
        // match only a whole attribute name, not the end of a longer one.
        const QRegularExpression entry("(<IP InstanceName=\"" + instance + "\"[^>]* " + attribute + "=\")[^\"]*\"");
        if (!entry.match(text).hasMatch())
            return false;
        // \1 puts back all up to the opening quote. Backslashes in the values used here survive,
        // as none stands before a digit, which would make it a group reference. The escaping keeps
        // the device file well-formed XML.
        text.replace(entry, "\\1" + value.toHtmlEscaped() + "\"");
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) > 0;
    }

    // Writes a design that holds nothing but its MCU. The file is closed as the function returns,
    // so the text is on disk before the caller opens the path.
    static QString DesignFile(const TempProgramDir &dir)
    {
        const QString path = dir.file("board.VFBP");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n    <MCUInfo>\n"
                   "        <MCUSerials>" + Series.toUtf8() + "</MCUSerials>\n        <MCUName>" + Device.toUtf8()
                   + "</MCUName>\n        <MCUPackage>LQFP48</MCUPackage>\n    </MCUInfo>\n</Root>\n");
        return path;
    }

    // Returns null when no leaf has that name; callers check before using it.
    static QTreeWidgetItem *Leaf(const PeripheralsConfig *tree, const QString &name)
    {
        for (QTreeWidgetItem *leaf : tree->Leaves())
            if (leaf->text(0).trimmed() == name)
                return leaf;
        return nullptr;
    }

private slots:
    // The tests compare English message and tool tip texts, so the flag is set before each one;
    // cleanup sets it to 1 again for whatever runs next in the process.
    void init() { SetUiLanguageFlag(0); }
    void cleanup() { SetUiLanguageFlag(1); }

    void designOpensWithTheModuleUnavailable_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        QTest::newRow("version up into the series") << "GPIO" << "Version" << "../../../x";
        QTest::newRow("version out of the database") << "GPIO" << "Version" << "../../../../../../x";
        QTest::newRow("version with a backslash") << "GPIO" << "Version" << "..\\..\\x";
        QTest::newRow("absolute name") << "SPI1" << "Name" << "/etc/x";
        QTest::newRow("drive letter") << "SPI1" << "Name" << "C:x";
    }
    void designOpensWithTheModuleUnavailable()
    {
        QFETCH(QString, instance);
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        TempProgramDir dir(TempProgramDir::WithShippedDatabaseCopy);
        RecordingMessageService messages;
        QVERIFY(SetAttribute(DevicePath(dir), instance, attribute, value));

        // A valid description waits where the value leads, reachable on this platform too:
        // with a folder "GPIO-.." the path really climbs.
        const QString peripherals = dir.file("VN48DB/device/" + Series + "/Peripherals");
        QVERIFY(QDir(peripherals).mkdir("GPIO-.."));
        // The first ".." of the value joins "GPIO-" as a folder name, so it climbs nothing.
        // "../../../x" leaves two steps up, past GPIO-.. and Peripherals, and ends at x.xml in the
        // series folder; "../../../../../../x" leaves five and ends beside VN48DB.
        const QString bait = QDir::cleanPath(peripherals + "/GPIO-" + value + ".xml");
        QVERIFY(!bait.startsWith(peripherals + "/GPIO-V"));
        // Only these rows get a file to find: a backslash is an ordinary character in a Linux file
        // name, and the Name rows lead elsewhere.
        if (attribute == "Version" && !value.contains('\\')) {
            QVERIFY(!bait.startsWith(peripherals + "/"));
            QVERIFY(QFile::copy(peripherals + "/GPIO-V1.xml", bait));
        }

        FormConfiguration w;
        QVERIFY(w.OpenDesign(DesignFile(dir), false));

        if (instance == "GPIO")
            QVERIFY(w.m_gpioDescription.tagName.isEmpty());   // the bait was not read
        else
            QVERIFY(!w.m_gpioDescription.tagName.isEmpty());
        // Exactly one message: a second one for the same entry fails the test as well.
        QCOMPARE(messages.messages.size(), 1);
        const QString text = messages.texts().first();
        QVERIFY2(text.contains(QDir::toNativeSeparators(DevicePath(dir))), qPrintable(text));
        // The message quotes the value as the XML parser gives it, unescaped, for example GPIO:
        // "../../../x".
        QVERIFY2(text.contains(instance + ": \"" + value + "\""), qPrintable(text));
        QVERIFY(w.m_peripheralsConfig);
        QTreeWidgetItem *leaf = Leaf(w.m_peripheralsConfig, instance);
        QVERIFY(leaf);
        QVERIFY(!(leaf->flags() & Qt::ItemIsEnabled));
        QVERIFY(leaf->toolTip(0).contains("Unavailable"));
        // The other modules stay available.
        QTreeWidgetItem *nvic = Leaf(w.m_peripheralsConfig, "NVIC");
        QVERIFY(nvic && (nvic->flags() & Qt::ItemIsEnabled));
    }

#ifdef Q_OS_LINUX
    // A catalogue series whose name is a path, with a device the path would reach: whichever
    // caller starts a design of it, nothing outside the chip database is opened.
    void seriesNamedAsAPathOpensNothingOutside_data()
    {
        QTest::addColumn<QString>("caller");
        for (const char *caller : {"start page", "window's New", "design file", "design built"})
            QTest::newRow(caller) << QString(caller);
    }
    void seriesNamedAsAPathOpensNothingOutside()
    {
        QFETCH(QString, caller);
        const QString hostile = "../../outside";
        TempProgramDir dir(TempProgramDir::WithShippedDatabaseCopy);
        RecordingMessageService messages;
        QTranslator translator;
        QVERIFY(translator.load(":/image/tr_en.qm"));
        // The catalogue lists the series in the first product line, with a device of its own.
        const QString catalogue = dir.file("VN48DB/MCUList.xml");
        QFile file(catalogue);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        // The new series goes in just before this entry, so it lands in the same product line, the
        // one chosen by index 0 later.
        const QString first = "<Serial Serial=\"VN48C536E\"";
        QVERIFY(text.contains(first) && text.contains("</MCUList>"));
        text.replace(first, "<Serial Serial=\"" + hostile + "\" InfoEN=\"x\" InfoCH=\"x\" />\n    " + first);
        text.replace("</MCUList>", "  <Group term=\"" + hostile + "\">\n    <MCU Name=\"" + Device
                                       + "\" Package=\"LQFP48\" Flash=\"128 KB\" SRAM=\"32 KB\" Core=\"c\" "
                                         "Frequency=\"1 MHz\" />\n  </Group>\n</MCUList>");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) > 0);
        // Unlike in SetAttribute, the QFile lives on to the end of the test, so only this close
        // puts the catalogue on disk before a window reads it.
        file.close();
        // Where the name leads: the series' whole folder.
        const QString bait = QDir::cleanPath(dir.file("VN48DB/device/" + hostile));
        // device/../../outside climbs past device and VN48DB, so the folder is "outside" beside
        // the database.
        QVERIFY(!bait.startsWith(dir.file("VN48DB")));
        QVERIFY(QDir().mkpath(bait + "/Peripherals"));
        const QString series = dir.file("VN48DB/device/" + Series);
        for (const QString &name : QDir(series).entryList(QDir::Files))
            QVERIFY(QFile::copy(series + "/" + name, bait + "/" + name));
        for (const QString &name : QDir(series + "/Peripherals").entryList(QDir::Files))
            QVERIFY(QFile::copy(series + "/Peripherals/" + name, bait + "/Peripherals/" + name));

        // Made after the copying, whose own opens would be counted otherwise. Non-blocking, so
        // that reading an empty queue ends the count instead of waiting forever.
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        // inotify does not look into subfolders, so Peripherals needs a watch of its own.
        for (const QString &folder : {bait, bait + "/Peripherals"})
            QVERIFY(inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_OPEN) >= 0);

        std::unique_ptr<MainWindow> start;
        FormConfiguration *w = nullptr;
        std::unique_ptr<FormConfiguration> own;
        // A text that is not listed gives index -1, which clears the box; the names compared at
        // the end then differ and the result is false.
        const auto chooseTheSeries = [&](DeviceChooser *chooser) {
            chooser->ProductLine_ComboBox->setCurrentIndex(0);
            chooser->MCUSerial_ComboBox->setCurrentIndex(chooser->MCUSerial_ComboBox->findText(hostile));
            chooser->Device_ComboBox->setCurrentIndex(chooser->Device_ComboBox->findText(Device));
            // Chosen, and its help page is none of the database's.
            return chooser->SerialName() == hostile && chooser->DeviceName() == Device
                   && chooser->CurrentHelpPage().isEmpty();
        };
        if (caller == "start page") {
            start = std::make_unique<MainWindow>();
            start->SetTranslator(&translator);
            QVERIFY(chooseTheSeries(start->Chooser()));
            start->findChild<QPushButton *>("NewDesign_PushButton")->click();
            QCOMPARE(messages.texts(), QStringList{"The chip database has no description of the chosen device."});
        } else if (caller == "window's New") {
            own = std::make_unique<FormConfiguration>();
            w = own.get();
            w->StartNewDesign(&translator, Series, Device, "LQFP48");
            messages.answers.enqueue(QMessageBox::No);
            bool chosen = false;
            // The action below does not return while its dialog is open, so the choice is queued
            // first and runs inside the dialog's event loop. If another window is the modal one,
            // chosen stays false and the test fails.
            QTimer::singleShot(0, [&] {
                auto *dialog = qobject_cast<New_Design_Select *>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                chosen = chooseTheSeries(dialog->Chooser());
                dialog->findChild<QPushButton *>("NewDesign_PushButton")->click();
            });
            // Ends a dialog still open after five seconds, so a refused choice can't hold the test
            // in the modal loop.
            QTimer::singleShot(5000, [] {
                if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    dialog->reject();
            });
            w->NewProject_Action_Triggered();
            QVERIFY(chosen);
            QCOMPARE(messages.texts().last(), QString("The chip database has no description of the chosen device."));
            // The design open before stays.
            QCOMPARE(w->m_series, Series);
        } else if (caller == "design file") {
            const QString path = dir.file("board.VFBP");
            QFile design(path);
            QVERIFY(design.open(QIODevice::WriteOnly));
            design.write(("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n    <MCUInfo>\n        <MCUSerials>"
                          + hostile + "</MCUSerials>\n        <MCUName>" + Device
                          + "</MCUName>\n        <MCUPackage>LQFP48</MCUPackage>\n    </MCUInfo>\n</Root>\n")
                             .toUtf8());
            design.close();
            own = std::make_unique<FormConfiguration>();
            QVERIFY(!own->OpenDesign(path, false));
            QCOMPARE(messages.texts(), QStringList{"Open file error, MCU in file not supported."});
        } else {
            // No chooser or design file stands before this call, so InitDesign itself has to turn
            // the name down; an empty device path and pin list show that nothing was loaded.
            own = std::make_unique<FormConfiguration>();
            w = own.get();
            w->InitDesign(hostile, Device, "LQFP48", nullptr, 0);
            QVERIFY(w->m_deviceFilePath.isEmpty());
            QVERIFY(w->m_devicePinInfo->pinsList.isEmpty());
        }
        int opens = 0;
        // Events are cast in place from the buffer, hence the alignment.
        alignas(inotify_event) char events[4096];
        // Events vary in length: a 16-byte header, then len bytes of padded name. With len 16 the
        // next one starts 32 bytes on. An empty queue makes read return -1, which ends the loop.
        for (ssize_t got; (got = read(watch, events, sizeof events)) > 0;)
            for (char *at = events; at < events + got;
                 at += sizeof(inotify_event) + reinterpret_cast<inotify_event *>(at)->len)
                ++opens;
        // Closed before the comparison, as a failing QCOMPARE returns from the test at once.
        close(watch);
        QCOMPARE(opens, 0);
    }
#endif
};

const QString TestRefusedDescriptions::Series = QStringLiteral("VN48C536E");
const QString TestRefusedDescriptions::Device = QStringLiteral("VN48C536ECBT7");

FORGE_TEST_CLASS(TestRefusedDescriptions)
#include "tst_RefusedDescriptions.moc"
