#include "ChildProcess.h"
#include "FailingSaveSteps.h"
#include "TestDoubles.h"
#include "TestRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>
#include <QFile>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QDirIterator>
#include <QSignalSpy>
#include <QDateTime>
#include <QTest>
#include <QCheckBox>
#include <QTimer>

#include "services/FirstPaintPages.h"
#include "services/HeapPages.h"
#include "services/FileProblem.h"

#include <cerrno>
#include "services/SaveFileWhole.h"
#include "services/SpawnedProcess.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unistd.h>

namespace {
// The pages a range touches, and how many of them are in memory.
struct Residency {
    std::size_t pages = 0;
    std::size_t resident = 0;
};
Residency PagesOf(const char *from, std::size_t length)
{
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    // Whole pages, from the one the range starts in.
    const std::size_t offset = reinterpret_cast<std::uintptr_t>(from) % page;
    from -= offset;
    length += offset;
    std::vector<unsigned char> pages((length + page - 1) / page);
    if (mincore(const_cast<char *>(from), length, pages.data()) != 0)
        return {pages.size(), 0};
    return {pages.size(),
            std::size_t(std::count_if(pages.begin(), pages.end(), [](unsigned char p) { return p & 1; }))};
}

// The flags of the mapping that holds an address, as /proc lists them ("hg": large pages advised).
QStringList MappingFlags(std::uintptr_t address)
{
    QFile maps("/proc/self/smaps");
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inside = false;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        // A mapping's line starts with its range, FROM-TO in hex; its fields' lines with a name.
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ');
        if (dash > 0 && space > dash && !line.left(dash).contains(':')) {
            const std::uintptr_t from = line.left(dash).toULongLong(nullptr, 16);
            const std::uintptr_t to = line.mid(dash + 1, space - dash - 1).toULongLong(nullptr, 16);
            inside = from <= address && address < to;
        } else if (inside && line.startsWith("VmFlags:")) {
            return QString::fromLatin1(line.mid(8)).split(' ', Qt::SkipEmptyParts);
        }
    }
    return {};
}

// Children of this process running a program of that name, ended but not collected included.
int ChildrenOfThisProcess(const QByteArray &name)
{
    int count = 0;
    const QByteArray parent = QByteArray::number(qint64(getpid()));
    QDirIterator processes("/proc", QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        QFile stat(processes.next() + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...
        const QByteArray line = stat.readAll();
        const int close = line.lastIndexOf(')');
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        if (line.mid(line.indexOf('(') + 1, close - line.indexOf('(') - 1) == name && rest.value(1) == parent)
            ++count;
    }
    return count;
}

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a window's backing store holds when the window's first expose reaches it.
struct AtFirstExpose : QObject {
    explicit AtFirstExpose(QWidget *window)
        : window(window)
    {
        window->winId();
        window->windowHandle()->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Expose || seen)
            return false;
        seen = true;
        QBackingStore *store = window->backingStore();
        storeSize = store->size();
        QPaintDevice *device = store->paintDevice();
        if (device && device->devType() == QInternal::Image && !storeSize.isEmpty()) {
            const auto *pixels = static_cast<const QImage *>(device);
            residency = PagesOf(reinterpret_cast<const char *>(pixels->constBits()),
                                std::size_t(pixels->sizeInBytes()));
        }
        return false;
    }
    QWidget *window;
    bool seen = false;
    QSize storeSize;
    Residency residency;
};

// Swallows a window's exposes: held back, as a display server's come after the show's own work.
struct HoldExpose : QObject {
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Expose; }
};

// A window with a few styled children, shown and painted once; its pixels as painted.
QImage FirstPaint(bool prepared)
{
    QWidget window;
    window.setStyleSheet("QLabel { color: rgb(20, 80, 160); background: rgb(240, 248, 250); }");
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel("Pins and modes"));
    layout->addWidget(new QPushButton("Generate"));
    layout->addStretch();
    window.resize(640, 480);
    if (prepared)
        FirstPaintPages::Prepare(&window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return QImage();
    QTest::qWait(50);
    QPaintDevice *device = window.backingStore()->paintDevice();
    return device && device->devType() == QInternal::Image ? static_cast<const QImage *>(device)->copy() : QImage();
}
} // namespace

class TestServices : public QObject
{
    Q_OBJECT
private slots:
    void pathsFollowTheProgramFolder()
    {
        TempProgramDir dir;
        QCOMPARE(AppPaths::configFile(), dir.path() + "/config.xml");
        QCOMPARE(AppPaths::recentDesignsFile(), dir.path() + "/resentlyProject.xml");
        QCOMPARE(AppPaths::catalogueFile(), dir.path() + "/VN48DB/MCUList.xml");
        QCOMPARE(AppPaths::peripheralsDir("VN48C536E"), dir.path() + "/VN48DB/device/VN48C536E/Peripherals");
        QCOMPARE(AppPaths::codeViewDir(), dir.path() + "/VN48DB/CodeView");
    }

    void messageDoubleRecordsAndAnswers()
    {
        RecordingMessageService messages;
        messages.answers.enqueue(QMessageBox::No);
        QCOMPARE(MessageService::instance().question(nullptr, "Save?"), QMessageBox::No);
        // Without a script the default button answers.
        QCOMPARE(MessageService::instance().question(nullptr, "Again?", QMessageBox::Yes | QMessageBox::Cancel,
                                                     QMessageBox::Cancel),
                 QMessageBox::Cancel);
        MessageService::instance().error(nullptr, "Broken");
        QCOMPARE(messages.texts(), QStringList({"Save?", "Again?", "Broken"}));
        QCOMPARE(messages.messages.last().kind, MessageService::Kind::Error);
    }

    // Action buttons stand in the order given and answer with the button they stand for; a check
    // box among them is one of them.
    void actionButtonsKeepTheirOrder_data()
    {
        using B = QList<int>;
        QTest::addColumn<B>("order");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("checkBox");
        QTest::addColumn<QString>("click");
        QTest::addColumn<int>("answer");
        QTest::newRow("generation finished") << B{QMessageBox::Open, QMessageBox::Apply, QMessageBox::Ok}
                                             << QStringList{" Open Folder  ", " Open Project  ", "OK"}
                                             << int(QMessageBox::NoButton) << " Open Project  " << int(QMessageBox::Apply);
        const B prompt{QMessageBox::Ignore, QMessageBox::Ok, QMessageBox::Cancel};
        const QStringList promptTexts{"Don't show this dialog box again", "OK", "Cancel"};
        QTest::newRow("check box answers") << prompt << promptTexts << int(QMessageBox::Ignore)
                                           << "Don't show this dialog box again" << int(QMessageBox::Ignore);
        QTest::newRow("OK beside the check box") << prompt << promptTexts << int(QMessageBox::Ignore) << "OK"
                                                 << int(QMessageBox::Ok);
        QTest::newRow("Cancel last") << prompt << promptTexts << int(QMessageBox::Ignore) << "Cancel"
                                     << int(QMessageBox::Cancel);
    }
    void actionButtonsKeepTheirOrder()
    {
        QFETCH(QList<int>, order);
        QFETCH(QStringList, texts);
        QFETCH(int, checkBox);
        QFETCH(QString, click);
        QFETCH(int, answer);
        QtMessageService real;
        MessageService::Message m;
        m.text = "Done";
        m.checkBox = QMessageBox::StandardButton(checkBox);
        for (int i = 0; i < order.size(); ++i) {
            const auto which = QMessageBox::StandardButton(order[i]);
            m.actionOrder << which;
            m.buttons |= which;
            m.buttonTexts.insert(which, texts[i]);
        }
        QStringList shown;
        QList<QMessageBox::ButtonRole> roles;
        QAbstractButton *check = nullptr;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            QList<QAbstractButton *> buttons = box->buttons();
            std::sort(buttons.begin(), buttons.end(),
                      [](QAbstractButton *a, QAbstractButton *b) { return a->x() < b->x(); });
            for (QAbstractButton *b : buttons) {
                shown << b->text();
                roles << box->buttonRole(b);
                if (qobject_cast<QCheckBox *>(b))
                    check = b;
            }
            for (QAbstractButton *b : buttons)
                if (b->text() == click)
                    b->click();
        });
        // The box does not stay open whatever happens above; the guard ends with the test.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->reject();
        });
        guard.start(5000);
        QCOMPARE(int(real.show(nullptr, m)), answer);
        QCOMPARE(shown, texts);
        QCOMPARE(roles.size(), order.size());
        QVERIFY(std::all_of(roles.cbegin(), roles.cend(), [](auto r) { return r == QMessageBox::ActionRole; }));
        QCOMPARE(check ? check->text() : QString(), checkBox == QMessageBox::NoButton ? QString() : texts.first());
    }

    // An address counts as opened only when the desktop's opener found an application for it,
    // however long the opener takes to say so; the call never waits for it.
    void theOpenersAnswerIsHeard_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<bool>("opened");
        QTest::newRow("no application") << "Demo.eww" << "exit 3" << false;
        QTest::newRow("an application") << "Demo.eww" << "exit 0" << true;
        QTest::newRow("slow, then none") << "Demo.eww" << "sleep 3; exit 4" << false;
        QTest::newRow("slow, then one") << "Demo.eww" << "sleep 3" << true;
        QTest::newRow("web page, no browser") << "https://example.invalid/home" << "exit 3" << false;
    }
    void theOpenersAnswerIsHeard()
    {
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
        QSKIP("the desktop opens files itself here");
#endif
        QFETCH(QString, address);
        QFETCH(QString, opener);
        QFETCH(bool, opened);
        QTemporaryDir bin;
        QFile script(bin.filePath("xdg-open"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(("#!/bin/sh\necho \"$1\" > \"" + bin.filePath("asked") + "\"\n" + opener + "\n").toUtf8());
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8() + ":" + path);
        const bool local = !address.startsWith("https:");
        const QUrl url = local ? QUrl::fromLocalFile(bin.filePath(address)) : QUrl(address);
        int failures = 0;
        QElapsedTimer clock;
        clock.start();
        const bool handed = QtDesktopServices().openUrlOr(url, [&failures] { ++failures; });
        qputenv("PATH", path);
        QVERIFY(handed);
        QVERIFY(clock.elapsed() < 1000);
        QFile asked(bin.filePath("asked"));
        QTRY_VERIFY_WITH_TIMEOUT(asked.size() > 0, 5000);
        QVERIFY(asked.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(asked.readAll().trimmed()), local ? bin.filePath(address) : address);
        if (opened) {
            QTest::qWait(opener.startsWith("sleep") ? 3500 : 300);
            QCOMPARE(failures, 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(failures, 1, 6000);
        }
    }

    // Without an opener to hand it to, the failure is answered at once.
    void noOpenerFailsAtOnce()
    {
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
        QSKIP("the desktop opens files itself here");
#endif
        QTemporaryDir bin;
        QFile script(bin.filePath("xdg-open"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("not a program");
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8());
        int failures = 0;
        QtDesktopServices().openFile(bin.filePath("Demo.eww"), [&failures] { ++failures; });
        qputenv("PATH", path);
        QTRY_COMPARE_WITH_TIMEOUT(failures, 1, 3000);
    }

    // A window's first expose finds its backing store at the window's size with its pixels' pages
    // in memory (without, the store is sized by the paint that follows and each page faults in
    // when first painted); the pixels painted are the same either way.
    void firstPaintFindsTheWindowsPixelsMapped()
    {
        QWidget window;
        // Larger than the C library ever takes from the heap: fresh pages of their own.
        window.resize(1400, 900);
        AtFirstExpose probe(&window);
        FirstPaintPages::Prepare(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(probe.seen);
        QCOMPARE(probe.storeSize, window.size());
        QVERIFY(probe.residency.pages > 0);
        QCOMPARE(probe.residency.resident, probe.residency.pages);

        const QImage plain = FirstPaint(false);
        QVERIFY(!plain.isNull());
        QCOMPARE(FirstPaint(true), plain);
    }

    // The heap gets its room at once, advised for large pages, and keeps it: freeing what was
    // taken gives back nothing of the room, and a text of a few megabytes comes from the heap.
    void theHeapKeepsItsLargePageRoom()
    {
        if (!QFile::exists("/sys/kernel/mm/transparent_hugepage/enabled"))
            QSKIP("this kernel has no large pages for the heap");
        const int failed = InChild([]() -> int {
            constexpr std::size_t Room = 8u << 20;
            const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
            const std::size_t advised = HeapPages::UseLargePages(Room);
            const auto top = reinterpret_cast<std::uintptr_t>(sbrk(0));
            if (advised < Room - (4u << 20) || top < before + Room)
                return 1;
            const std::uintptr_t middle = before + Room / 2;
            if (!MappingFlags(middle).contains("hg"))
                return 2;
            std::vector<void *> blocks;
            for (int i = 0; i < 4000; ++i)
                blocks.push_back(malloc(2000 + i % 7 * 300));
            for (void *block : blocks)
                free(block);
            if (mallinfo2().keepcost < Room || !MappingFlags(middle).contains("hg"))
                return 3;
            void *text = malloc(5u << 20);
            const auto at = reinterpret_cast<std::uintptr_t>(text);
            const bool fromHeap = at >= before && at < reinterpret_cast<std::uintptr_t>(sbrk(0));
            free(text);
            return fromHeap ? 0 : 4;
        });
        QCOMPARE(failed, 0);
    }

    // The pixels are prepared on a helper thread from the show on: a window hidden or gone before
    // its first paint waits for it, and nothing touches the freed pixels.
    void aWindowGoneBeforeItsFirstPaintLeavesNothingBehind()
    {
        // An expose held back, as a display server's comes after the show's own work.
        HoldExpose hold;
        for (int i = 0; i < 20; ++i) {
            auto window = std::make_unique<QWidget>();
            window->resize(1400, 900);
            FirstPaintPages::Prepare(window.get(), FirstPaintPages::When::WhileShowing);
            window->show();
            window->windowHandle()->installEventFilter(&hold);
            // The preparation starts once the work that showed the window is done.
            QCoreApplication::processEvents();
            if (i % 2)
                window->hide();
            window.reset();
        }
        QWidget window;
        window.resize(1400, 900);
        AtFirstExpose probe(&window);
        FirstPaintPages::Prepare(&window, FirstPaintPages::When::WhileShowing);
        window.show();
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(probe.residency.resident, probe.residency.pages);
    }

    // A maximised window is given its size by the platform only after its show: its pixels are
    // prepared at the size of its first paint, not at the one it had before (made twice, the two
    // sets were held together for a moment).
    void aMaximisedWindowsPixelsArePreparedAtTheSizeItIsPainted()
    {
        HoldExpose hold;
        QWidget window;
        window.resize(320, 240);
        window.setWindowState(Qt::WindowMaximized);
        FirstPaintPages::Prepare(&window, FirstPaintPages::When::WhileShowing);
        window.show();
        window.windowHandle()->installEventFilter(&hold);
        // The preparation and the platform's size, in either order.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        if (window.size() == QSize(320, 240))
            QSKIP("this platform leaves a maximised window at its size (no window manager)");
        QCOMPARE(window.backingStore()->size(), window.size());
    }

    // A file saved whole: new or replaced, it holds the bytes and nothing else is left in its
    // folder; a save the disk cuts short (a file size limit here) leaves no new file and the old
    // file whole.
    void aFileIsSavedWholeOrNotAtAll()
    {
        QTemporaryDir dir;
        const QString fresh = dir.filePath("fresh.c");
        const QString old = dir.filePath("old.c");
        QVERIFY(SaveFileWhole(old, "int old;\n"));
        QVERIFY(SaveFileWhole(fresh, "int fresh;\n"));
        QVERIFY(SaveFileWhole(old, "int replaced;\n"));
        QCOMPARE(ReadBytes(fresh), QByteArray("int fresh;\n"));
        QCOMPARE(ReadBytes(old), QByteArray("int replaced;\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"fresh.c", "old.c"}));
        QVERIFY(!SaveFileWhole(dir.filePath("no/such/folder/x.c"), "x"));
        QVERIFY(!QFileInfo::exists(dir.filePath("no")));

        static QString folder;
        folder = dir.path();
        const int failed = InChild([]() -> int {
            if (!LimitFileSize(4096))
                return 1;
            const QByteArray big(10000, 'x');
            if (SaveFileWhole(folder + "/cut.c", big) || QFileInfo::exists(folder + "/cut.c"))
                return 2;
            if (SaveFileWhole(folder + "/old.c", big) || ReadBytes(folder + "/old.c") != "int replaced;\n")
                return 3;
            return QDir(folder).entryList(QDir::Files | QDir::Hidden).size() == 2 ? 0 : 4;
        });
        QCOMPARE(failed, 0);
    }

    // A save whose write, flush to the disk, close or rename fails (injected here as a full disk
    // fails it) leaves the old file's bytes, or no file, and no temporary file; the reason names the
    // step. A failed flush of the folder comes after the rename: the file is replaced, and the
    // save still fails. A generated project's new file skips the flush, not the checks.
    void aFailedStepOfASaveKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("generated");
        QTest::addColumn<QString>("reason");
        for (const FailingSaveStep &s : FailingSaveSteps({SaveFailure::Create, SaveFailure::Write, SaveFailure::Flush,
                                                          SaveFailure::Close, SaveFailure::Rename}))
            for (const bool existing : {true, false}) {
                QTest::addRow("%s %s", s.name, existing ? "over a file" : "of a new file")
                    << int(s.step) << existing << false << QString(s.reason);
                QTest::addRow("%s %s, generated", s.name, existing ? "over a file" : "of a new file")
                    << int(s.step) << existing << true << QString(s.reason);
            }
        const FailingSaveStep &folder = FailingSaveStepOf(SaveFailure::FlushFolder);
        QTest::newRow(folder.name) << int(folder.step) << true << false << QString(folder.reason);
    }
    void aFailedStepOfASaveKeepsTheOldFile()
    {
        QFETCH(int, step);
        QFETCH(bool, existing);
        QFETCH(bool, generated);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath("design.VFBP");
        if (existing)
            QVERIFY(SaveFileWhole(path, "old\n"));
        QList<int> asked;
        InjectSaveFault([&](SaveFailure::Step s, const QString &) {
            asked << int(s);
            return int(s) == step ? ENOSPC : 0;
        });
        const bool saved = generated ? SaveGeneratedFileWhole(path, "new bytes\n") : SaveFileWhole(path, "new bytes\n");
        InjectSaveFault({});
        const bool stepRan = asked.contains(step);
        // A new generated file has no flush and no rename to fail.
        if (generated && !existing && !stepRan) {
            QVERIFY(saved);
            QCOMPARE(ReadBytes(path), QByteArray("new bytes\n"));
            QCOMPARE(asked, QList<int>({int(SaveFailure::Create), int(SaveFailure::Write), int(SaveFailure::Close)}));
            return;
        }
        QVERIFY(!saved);
        QCOMPARE(FileProblem::OfWriting(path).Describe(path), QDir::toNativeSeparators(path) + ": " + reason);
        if (step == SaveFailure::FlushFolder)
            QCOMPARE(ReadBytes(path), QByteArray("new bytes\n"));
        else if (existing)
            QCOMPARE(ReadBytes(path), QByteArray("old\n"));
        else
            QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 existing || step == SaveFailure::FlushFolder ? QStringList({"design.VFBP"}) : QStringList());
        // The next save that succeeds clears the reason.
        QVERIFY(SaveFileWhole(path, "again\n"));
        QCOMPARE(FileProblem::OfWriting(path).kind, FileProblem::WriteFailed);
    }

    // A run's new files reach the disk in one flush of their file system, asked only once the run
    // has written a new file (a changed file was flushed by its own save). A flush that fails
    // removes them, and the folders they leave empty below the run's folder, so that the next run
    // writes them again; the files there before keep their bytes, and the reason names the folder.
    void aRunsNewFilesAreFlushedOnceOrRemoved_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("flushed") << false;
        QTest::newRow("the flush fails") << true;
    }
    void aRunsNewFilesAreFlushedOnceOrRemoved()
    {
        QFETCH(bool, fails);
        QTemporaryDir dir;
        const QString root = dir.filePath("project");
        QVERIFY(QDir().mkpath(root + "/src"));
        QVERIFY(SaveFileWhole(root + "/src/old.c", "old\n"));
        QVERIFY(SaveFileWhole(root + "/src/changed.c", "old\n"));
        int flushes = 0;
        InjectSaveFault([&](SaveFailure::Step s, const QString &) {
            if (s != SaveFailure::FlushFileSystem)
                return 0;
            ++flushes;
            return fails ? ENOSPC : 0;
        });
        bool flushed = false;
        {
            NewFileFlush run(root);
            QVERIFY(SaveGeneratedFileWhole(root + "/src/old.c", "old\n"));
            QVERIFY(SaveGeneratedFileWhole(root + "/src/changed.c", "changed\n"));
            QVERIFY(run.Flush());
            QCOMPARE(flushes, 0);
            QVERIFY(QDir().mkpath(root + "/inc/deep"));
            QVERIFY(SaveGeneratedFileWhole(root + "/inc/deep/new.h", "new\n"));
            QVERIFY(SaveGeneratedFileWhole(root + "/src/new.c", "new\n"));
            flushed = run.Flush();
            QVERIFY(run.Flush());
        }
        InjectSaveFault({});
        QCOMPARE(flushes, 1);
        QCOMPARE(flushed, !fails);
        QCOMPARE(ReadBytes(root + "/src/old.c"), QByteArray("old\n"));
        QCOMPARE(ReadBytes(root + "/src/changed.c"), QByteArray("changed\n"));
        QCOMPARE(QFileInfo::exists(root + "/src/new.c"), !fails);
        QCOMPARE(QFileInfo::exists(root + "/inc/deep/new.h"), !fails);
        QCOMPARE(QFileInfo::exists(root + "/inc"), !fails);
        if (fails)
            QCOMPARE(FileProblem::OfWriting(root).Describe(root),
                     QDir::toNativeSeparators(root) + ": " + FailingSaveStepOf(SaveFailure::FlushFileSystem).reason);
    }

    // A save of the bytes a file holds already leaves the file as it is (its inode and time: no save
    // file replaced it); one byte more or another byte of the same length replaces it, also in the
    // last of the blocks a file of some hundred kilobytes is compared in.
    void aSaveOfTheSameBytesLeavesTheFile_data()
    {
        QTest::addColumn<QByteArray>("same");
        QTest::addColumn<QByteArray>("sameLength");
        QByteArray big;
        while (big.size() < 600 * 1024)
            big += "    counter = counter * 3 + 1; /* the user's own line */\n";
        QByteArray bigOther = big;
        bigOther[bigOther.size() - 2] = ';';
        QTest::newRow("a line") << QByteArray("int same;\n") << QByteArray("int sane;\n");
        QTest::newRow("three blocks") << big << bigOther;
    }
    void aSaveOfTheSameBytesLeavesTheFile()
    {
        QFETCH(QByteArray, same);
        QFETCH(QByteArray, sameLength);
        QTemporaryDir dir;
        const QString path = dir.filePath("same.c");
        QVERIFY(SaveFileWhole(path, same));
        const QDateTime dayBack = QDateTime::currentDateTime().addDays(-1);
        const auto age = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadWrite) && f.setFileTime(dayBack, QFileDevice::FileModificationTime);
        };
        const auto inode = [&] {
            struct stat st {};
            return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? quint64(st.st_ino) : 0;
        };
        QVERIFY(age());
        const quint64 before = inode();
        QVERIFY(SaveFileWhole(path, same));
        QCOMPARE(QFileInfo(path).lastModified(), dayBack);
        QCOMPARE(inode(), before);
        for (const QByteArray &other : {sameLength, same + '\n'}) {
            QVERIFY(age());
            QVERIFY(SaveFileWhole(path, other));
            QCOMPARE(ReadBytes(path), other);
            QVERIFY(QFileInfo(path).lastModified() != dayBack);
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"same.c"}));
    }

    void aSpawnedProgramIsHeard_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QByteArray>("error");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("crashed");
        QTest::newRow("both streams, exit code") << "printf out; printf err >&2; exit 3" << QByteArray("out")
                                                 << QByteArray("err") << 3 << false;
        QTest::newRow("a megabyte, all before the end") << "head -c 1000000 /dev/zero; exit 0"
                                                        << QByteArray(1000000, '\0') << QByteArray() << 0 << false;
        QTest::newRow("killed") << "printf partial; kill -9 $$" << QByteArray("partial") << QByteArray() << -1 << true;
    }
    // What a program writes reaches its stream whole and in order, before its end is told.
    void aSpawnedProgramIsHeard()
    {
        QFETCH(QString, script);
        QFETCH(QByteArray, output);
        QFETCH(QByteArray, error);
        QFETCH(int, exitCode);
        QFETCH(bool, crashed);
        SpawnedProcess process;
        QByteArray heard, heardError;
        connect(&process, &SpawnedProcess::readyReadStandardOutput, [&] { heard += process.readAllStandardOutput(); });
        connect(&process, &SpawnedProcess::readyReadStandardError,
                [&] { heardError += process.readAllStandardError(); });
        QSignalSpy finished(&process, &SpawnedProcess::finished);
        QVERIFY(process.start("/bin/sh", {"-c", script}));
        QVERIFY(process.isRunning());
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.size(), 1);
        QVERIFY(!process.isRunning());
        QCOMPARE(heard.size(), output.size());
        QCOMPARE(heard, output);
        QCOMPARE(heardError, error);
        QCOMPARE(process.crashed(), crashed);
        if (!crashed)
            QCOMPARE(process.exitCode(), exitCode);
    }

    // A program that cannot be run is refused at once; one that waits on its input runs until it
    // is killed, and one still running when its owner goes is killed and collected (no zombie).
    void aSpawnedProgramEndsWithItsOwner()
    {
        SpawnedProcess missing;
        QVERIFY(!missing.start("/nonexistent/program", {}));
        QVERIFY(!missing.isRunning());

        SpawnedProcess reader;
        QSignalSpy finished(&reader, &SpawnedProcess::finished);
        QVERIFY(reader.start("/bin/cat", {}));
        QTest::qWait(100);
        QVERIFY(reader.isRunning());
        QVERIFY(finished.isEmpty());
        reader.kill();
        QVERIFY(finished.wait(10000));
        QVERIFY(reader.crashed());

        {
            SpawnedProcess left;
            QVERIFY(left.start("/bin/cat", {}));
            QVERIFY(left.waitForFinished(50) == false);
        }
        QCOMPARE(ChildrenOfThisProcess("cat"), 0);
    }

    // Starting a program copies nothing of this process: the pages it had are written afterwards
    // without a fault each (a fork would have made every one of them copy-on-write).
    void startingAProgramCopiesNothingOfThisProcess()
    {
        const int failed = InChild([]() -> int {
            constexpr std::size_t Size = 32u << 20;
            const std::size_t pages = Size / std::size_t(sysconf(_SC_PAGESIZE));
            auto *memory = static_cast<char *>(mmap(nullptr, Size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
            if (memory == MAP_FAILED)
                return 1;
            madvise(memory, Size, MADV_NOHUGEPAGE);
            std::memset(memory, 1, Size);
            SpawnedProcess process;
            if (!process.start("/bin/true", {}) || !process.waitForFinished(10000) || process.exitCode() != 0)
                return 2;
            rusage before {}, after {};
            getrusage(RUSAGE_SELF, &before);
            std::memset(memory, 2, Size);
            getrusage(RUSAGE_SELF, &after);
            return std::size_t(after.ru_minflt - before.ru_minflt) < pages / 8 ? 0 : 3;
        });
        QCOMPARE(failed, 0);
    }

    void embeddedResourcesArePresent()
    {
        QVERIFY(QFile::exists(":/image/VarnexIcon"));
        QVERIFY(QFile::exists(":/image/tr_en.qm"));
        QVERIFY(QFile::exists(":/image/tr_zh.qm"));
    }
};

FORGE_TEST_CLASS(TestServices)
#include "tst_Services.moc"
