/*
 * Runs the lwIP step on projects built in temporary folders from the shipped templates and checks
 * the text it leaves. Some tests hand a template's text straight to one of the emitter's replace
 * methods; others prepare a Project, call Generate on its inc and src folders and read the files
 * back. Order matters there: Prepare lays down the templates and option headers that Generate
 * works on, and it has to run again before a second Generate. Folders and emitters are locals, so
 * the tests share no state. A failed step is explained by Problem(), while input that is merely
 * passed over is reported in Notes().
 */
#include "LwipFixtures.h"
#include "ShippedTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/TemplateFiles.h"
#include "codegen/middleware/lwip/GenerateCode_LWIP.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace LwipFixtures;

namespace {

// The outcome of the read isn't passed on, so a test that has to tell a missing file from one
// without the expected text must check for the file itself.
QString readFile(const QString &path)
{
    QString text;
    ReadLatin1File(path, &text);
    return text;
}

// Gives an empty array when the file can't be opened, so a missing file and an empty one compare
// equal. The file is opened without text translation, which lets before-and-after comparisons see
// line ends too.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A project as the project writer and the family generator leave it before the lwIP step:
// <root>/project/inc and src with main.c and the interrupt source written, the lwIP templates
// copied and the option headers brought from the pack.
struct Project {
    // Deletes the folder and its content when the Project goes out of scope; paths taken from it
    // are of no use after that.
    QTemporaryDir dir;
    int kind;
    explicit Project(int chipKind = CHIP_C536E) : kind(chipKind)
    {
        // mkpath makes the parent as well. The parent's name matters: MoveSysArchHeader leaves the
        // header where it is when inc lies below a folder called out instead of project.
        QDir(dir.path()).mkpath("project/inc");
        QDir(dir.path()).mkpath("project/src");
    }
    QString root() const { return dir.path(); }
    QString inc() const { return dir.path() + "/project/inc"; }
    QString src() const { return dir.path() + "/project/src"; }
    QString intC() const { return src() + "/" + GetFamilyName(kind).toLower() + "_int.c"; }
    // Lies beside the project folder, not in it, and isn't made by the constructor. A successful
    // Generate is expected to have put sys_arch.h here.
    QString portArch() const { return root() + "/middlewares/3rd_party/lwip/port/arch"; }
    // What the earlier steps of a run write; keeps the user's regions of files already there.
    bool Prepare(bool withHeaders = true)
    {
        // Both files are written from the templates again on a second call. That brings back the
        // lwIP sections an earlier Generate has used up, and ReplaceMainCSections fails when a
        // section it requires is gone.
        WriteLatin1File(src() + "/main.c", ShippedTemplates::Read(kind, "main.c"));
        WriteLatin1File(intC(), ShippedTemplates::Read(kind, "_int.c"));
        // The restore has to come before the copy. After an earlier run sys_arch.h lies in
        // portArch(), and its user regions can only be kept if the header is back in inc when the
        // template is copied over it. The && also stops the copy when the restore fails.
        const bool copied = GenerateCode_LWIP::RestoreSysArchHeader(inc()) && CopyTemplateFiles(":/srcode", kind,
                                              {{"ethernetif.c", src()}, {"ethernetif.h", inc()}, {"lwipopts.h", inc()},
                                               {"fb_lwip.c", src()}, {"fb_lwip.h", inc()}, {"sys_arch.c", src()},
                                               {"sys_arch.h", inc()}},
                                              true, nullptr);
        // With withHeaders false the option headers stay out, so a test can decide itself which of
        // them Generate will find.
        return copied && (!withHeaders || CopyOptionHeaders(inc()));
    }
};

// The chip kind is fixed, so a Project used with this emitter must keep its default kind too.
// split decides which header fb_lwip.c includes: fb_emac.h when true, the family's config header
// when false. User code is kept, which the second run in wholeRun depends on.
std::unique_ptr<GenerateCode_LWIP> emitter(const QList<RefParameter> &params, bool used = true, bool split = false)
{
    auto lwip = std::make_unique<GenerateCode_LWIP>(CHIP_C536E, "LWIP");
    lwip->SetEnabled(used);
    lwip->SetParamList(params);
    lwip->SetCodeSplitIP(split);
    lwip->SetKeepUserCode(true);
    return lwip;
}

// The value column of each "#define NAME value" line; -1 when a line has none.
QSet<int> valueColumns(const QString &text)
{
    QSet<int> columns;
    // A define without a value doesn't match and adds no column; neither does a macro with
    // arguments, as a bracket isn't among the name's characters. The match stops before the line's
    // end, leaving that newline to start the match of the next line.
    QRegExp rx("\n(#define +[0-9A-Za-z_]+ +)[^\n]+");
    // For "#define A   1" the captured part is "#define A   ", 12 characters, so 12 goes into the
    // set. Lines aligned with each other add the same number, and a set of size 1 means one common
    // column.
    for (int pos = rx.indexIn(text); pos >= 0; pos = rx.indexIn(text, pos + rx.matchedLength()))
        columns << rx.cap(1).length();
    return columns;
}

// Every file below a folder by its path relative to it.
QMap<QString, QByteArray> filesBelow(const QString &root)
{
    // The map sorts by path, so two key lists can be compared directly whatever order the iterator
    // visits the folders in.
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), readBytes(path));
    }
    return files;
}

} // namespace

// The lwIP step of a run on the MAC family: lwipopts.h from the design and the option headers,
// fb_lwip.c's addresses, the sections of main.c and the interrupt source, the tidy include folder;
// what it leaves alone when the input is bad; the generated files compiled against the stack.
class TestLwipEmitter : public QObject
{
    Q_OBJECT

private slots:
    // polled and rtos exclude each other: with NO_SYS 1 main.c starts the stack and calls it from
    // its loop code, with NO_SYS 0 the interrupt source hands received packets over instead. The
    // time handler in the interrupt source depends on used alone, so both modes have it. With lwIP
    // off none of these lines may appear.
    void sectionsByMode_data()
    {
        QTest::addColumn<bool>("used");
        QTest::addColumn<QString>("noSys");
        QTest::addColumn<bool>("polled");
        QTest::addColumn<bool>("rtos");
        QTest::newRow("NO_SYS 1") << true << "1" << true << false;
        QTest::newRow("NO_SYS 0") << true << "0" << false << true;
        QTest::newRow("lwIP off") << false << "1" << false << false;
    }
    // Works on template text in memory, without a Project. Whatever the mode, the section markers
    // must be gone afterwards: a section that isn't wanted has to be taken out, not just left
    // unfilled.
    void sectionsByMode()
    {
        QFETCH(bool, used);
        QFETCH(QString, noSys);
        QFETCH(bool, polled);
        QFETCH(bool, rtos);
        QString mainC = ShippedTemplates::Read(CHIP_C536E, "main.c");
        QString intC = ShippedTemplates::Read(CHIP_C536E, "_int.c");
        auto lwip = emitter(Params({"NO_SYS=" + noSys}), used);
        QVERIFY(lwip->ReplaceMainCSections(mainC));
        QVERIFY(lwip->ReplaceIntCSections(intC));
        QCOMPARE(mainC.contains("#include \"fb_lwip.h\""), polled);
        QCOMPARE(mainC.contains("  /* init lwip function. */\n  fb_lwip_init();\n"), polled);
        QCOMPARE(mainC.contains("fb_lwip_app();"), polled);
        QCOMPARE(intC.contains("#include \"fb_lwip.h\""), used);
        QCOMPARE(intC.contains("  fb_time_user_handler();\n"), used);
        QCOMPARE(intC.contains("eth_rxpkt_callback();"), rtos);
        QCOMPARE(intC.contains("#include \"ethernetif.h\""), rtos);
        for (const QString &text : {mainC, intC})
            QVERIFY(!text.contains("[#lwip") && !text.contains("[#Lwip"));
        // The MAC handler already gone with its interrupt: no failure.
        QString withoutHandler = ShippedTemplates::Read(CHIP_C536E, "_int.c");
        QVERIFY(ReplaceSectionWithText(withoutHandler, "EMAC_IRQHandler", false, QString()));
        QVERIFY(lwip->ReplaceIntCSections(withoutHandler));
        // A required section missing: failure.
        QString broken = ShippedTemplates::Read(CHIP_C536E, "main.c");
        QVERIFY(ReplaceSectionWithText(broken, "lwip_app_task", false, QString()));
        // Expected in the "lwIP off" row as well, since a section must be found even when it is
        // only to be removed.
        QVERIFY(!lwip->ReplaceMainCSections(broken));
    }

    // named is the parameter the single note must mention. An address that can't be used is no
    // failure: the template's line stays and a note is made. The two addresses are judged apart,
    // so a gateway with part 300 leaves a good IP_ADDRESS in place.
    void addresses_data()
    {
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("gw");
        QTest::addColumn<QString>("named");
        // The template has a space after the commas and the emitter writes none, so the text alone
        // shows whether a line was replaced. Parts are read as decimal: 020 becomes 20, not the 16
        // it would be as an octal C constant.
        const QString ip0 = "static uint8_t local_ip[ADDR_LENGTH] = {192, 168, 81, 37};";
        const QString gw0 = "static uint8_t local_gw[ADDR_LENGTH] = {192, 168, 81, 187};";
        QTest::newRow("static, leading zeros")
            << QStringList{"LWIP_DHCP=0", "IP_ADDRESS=192.168.001.020", "GATEWAY_ADDRESS=10.0.0.1"}
            << "static uint8_t local_ip[ADDR_LENGTH] = {192,168,1,20};" << "static uint8_t local_gw[ADDR_LENGTH] = {10,0,0,1};"
            << "";
        QTest::newRow("DHCP keeps the template's") << QStringList{"LWIP_DHCP=1", "IP_ADDRESS=10.1.1.1"} << ip0 << gw0 << "";
        QTest::newRow("three parts") << QStringList{"LWIP_DHCP=0", "IP_ADDRESS=10.1.1"} << ip0 << gw0 << "IP_ADDRESS";
        QTest::newRow("gateway part 300")
            << QStringList{"LWIP_DHCP=0", "IP_ADDRESS=10.1.1.2", "GATEWAY_ADDRESS=192.168.300.1"}
            << "static uint8_t local_ip[ADDR_LENGTH] = {10,1,1,2};" << gw0 << "GATEWAY_ADDRESS";
        QTest::newRow("not digits") << QStringList{"LWIP_DHCP=0", "GATEWAY_ADDRESS=1.2.3.x4"} << ip0 << gw0 << "GATEWAY_ADDRESS";
    }
    void addresses()
    {
        QFETCH(QStringList, params);
        QFETCH(QString, ip);
        QFETCH(QString, gw);
        QFETCH(QString, named);
        QString text = ShippedTemplates::Read(CHIP_C536E, "fb_lwip.c");
        auto lwip = emitter(Params(params));
        // Returns true in the rows with a bad address too; the only trace of the rejected value is
        // the note checked below.
        QVERIFY(lwip->ReplaceStaticAddresses(text));
        QVERIFY2(text.contains(ip + "\n"), qPrintable(text));
        QVERIFY(text.contains(gw + "\n"));
        // The mask has no parameter in these rows and must come through with the template's
        // spacing.
        QVERIFY(text.contains("static uint8_t local_mask[ADDR_LENGTH] = {255, 255, 255, 0};\n"));
        QCOMPARE(lwip->Notes().join('\n').contains(named) && !named.isEmpty(), !named.isEmpty());
        QCOMPARE(lwip->Notes().size(), named.isEmpty() ? 0 : 1);
    }

    // A whole run: every file finished, the include folder tidy, the result compiled against the
    // stack's headers with its start-up limits, and a second run over the first with user code in
    // place gives the same bytes.
    void wholeRun_data()
    {
        QTest::addColumn<QString>("noSys");
        QTest::addColumn<bool>("split");
        QTest::newRow("NO_SYS 1") << "1" << false;
        QTest::newRow("NO_SYS 0, split") << "0" << true;
    }
    // Values are chosen so that some equal the default computed from the others and some miss it,
    // which shows in one file both what is written and what is left out.
    void wholeRun()
    {
        QFETCH(QString, noSys);
        QFETCH(bool, split);
        Project p;
        QVERIFY(p.Prepare());
        QList<RefParameter> params = DefaultParams();
        Set(params, "NO_SYS", noSys);
        // Keeps the two switches consistent: an RTOS is present just when NO_SYS is 0.
        Set(params, "WITH_RTOS", noSys == "0" ? "1" : "0");
        Set(params, "CHECKSUM_BY_HARDWARE", "1");
        Set(params, "TCP_MSS", "1460");
        // 5840 is 4 * 1460, the default of TCP_WND, so no line is expected for it. The same number
        // for TCP_SND_BUF differs from its default of 2 * 1460 = 2920.
        Set(params, "TCP_WND", "5840");
        Set(params, "TCP_SND_BUF", "5840");
        // The default is (4 * 5840 + 1459) / 1460 = 24819 / 1460 = 16 in whole numbers, so 17 is
        // written.
        Set(params, "TCP_SND_QUEUELEN", "17");
        // Equals the default: the larger of 5840 / 2 = 2920 and 2 * 1460 + 1 = 2921, capped at
        // 5839. No line may appear for it.
        Set(params, "TCP_SNDLOWAT", "2921");
        Set(params, "TCP_WND_UPDATE_THRESHOLD", "1460");
        Set(params, "PBUF_POOL_BUFSIZE", "1500");
        Set(params, "IP_ADDRESS", "192.168.1.77");
        auto lwip = emitter(params, true, split);
        QVERIFY2(lwip->Generate(p.inc(), p.src()), qPrintable(lwip->Problem()));
        QVERIFY2(lwip->Notes().isEmpty(), qPrintable(lwip->Notes().join('\n')));

        const QString opts = readFile(p.inc() + "/lwipopts.h");
        QVERIFY(!opts.contains("[#") && !opts.contains("[/#"));
        QVERIFY(opts.contains("/*----- CHECKSUM_BY_HARDWARE enabled -----*/\n"));
        QVERIFY(opts.contains("/*----- Default value in opt.h for TCP_SND_QUEUELEN: ((4 * (TCP_SND_BUF) + (TCP_MSS - 1))/(TCP_MSS)) -----*/\n"));
        QVERIFY(opts.contains("/*----- Default value in opt.h for TCP_MSS: 536 -----*/\n"));
        // The colon after TCP_WND keeps the check from matching TCP_WND_UPDATE_THRESHOLD.
        QVERIFY(!opts.contains("for TCP_SNDLOWAT") && !opts.contains("for TCP_WND:"));
        QVERIFY(opts.contains("/*----- Default value in opt.h for NO_SYS: 0 -----*/\n") == (noSys == "1"));
        QCOMPARE(valueColumns(opts).size(), 1);
        // Protocol lines first, then the core lines.
        QVERIFY(opts.indexOf("for TCP_MSS") < opts.indexOf("for TCP_SND_QUEUELEN"));

        const QString fb = readFile(p.src() + "/fb_lwip.c");
        QVERIFY(fb.contains("static uint8_t local_ip[ADDR_LENGTH] = {192,168,1,77};\n"));
        QCOMPARE(fb.contains("#include \"fb_emac.h\""), split);
        QCOMPARE(fb.contains("#include \"vn48c536e_539_fb_config.h\""), !split);

        // Generate reads the defaults from these headers and must take them out of inc once it has
        // succeeded.
        for (const QString &name : GenerateCode_LWIP::OptionHeaderNames())
            QVERIFY2(!QFileInfo::exists(p.inc() + "/" + name), qPrintable(name));
        QVERIFY(!QFileInfo::exists(p.inc() + "/sys_arch.h"));
        QVERIFY(readFile(p.portArch() + "/sys_arch.h").contains("typedef SemaphoreHandle_t sys_sem_t;"));

        // Compiled against Debian's headers: the check file, then every generated lwIP source.
        const QString port = p.root() + "/middlewares/3rd_party/lwip/port";
        QList<QPair<QString, QString>> rtosConfig;
        if (noSys == "0")
            rtosConfig << qMakePair(QString("FreeRTOSConfig.h"), QString("#define configTICK_RATE_HZ 1000\n"));
        for (const auto &file : rtosConfig)
            WriteLatin1File(p.inc() + "/" + file.first, file.second);
        WriteLatin1File(p.inc() + (split ? "/fb_emac.h" : "/vn48c536e_539_fb_config.h"), "#include \"vn48_firmware.h\"\n");
        const auto checked = CompileLwipCheck(p.inc(), port);
        QVERIFY2(checked.ok, qPrintable(checked.output));
        for (const char *source : {"fb_lwip.c", "ethernetif.c", "sys_arch.c"}) {
            const auto compiled = FirmwareCompile::CompileC("#define VN48_CRM_PLL_MULT\n" + readFile(p.src() + "/" + source),
                                                            {}, {p.inc(), port, LwipIncludeDir()});
            QVERIFY2(compiled.ok, qPrintable(QString(source) + "\n" + compiled.output));
        }
        // The helper headers served the compile alone and go before the snapshot below, which then
        // describes the project without them.
        QFile::remove(p.inc() + "/FreeRTOSConfig.h");
        QFile::remove(p.inc() + (split ? "/fb_emac.h" : "/vn48c536e_539_fb_config.h"));

        // User code in the regions, then the same run again over the result.
        QString withCode = opts;
        // replace does nothing when the marker isn't found. The checks on the snapshot therefore
        // look for the inserted include and prototype, or the second run could pass without any
        // user code to keep.
        withCode.replace("/* add user code begin 1 */\n", "/* add user code begin 1 */\n#include \"my_options.h\"\n");
        WriteLatin1File(p.inc() + "/lwipopts.h", withCode);
        QString fbCode = fb;
        fbCode.replace("/* add user code begin lwip_init */\n", "/* add user code begin lwip_init */\n  my_init();\n");
        WriteLatin1File(p.src() + "/fb_lwip.c", fbCode);
        QString portHeader = readFile(p.portArch() + "/sys_arch.h");
        portHeader.replace("/* add user code begin exported functions */\n",
                     "/* add user code begin exported functions */\nvoid my_port(void);\n");
        WriteLatin1File(p.portArch() + "/sys_arch.h", portHeader);
        // Taken after the user code is in, as this is the state the second run has to reproduce.
        const QMap<QString, QByteArray> first = filesBelow(p.root());
        QVERIFY(first.value("project/inc/lwipopts.h").contains("#include \"my_options.h\""));
        QVERIFY(first.value("middlewares/3rd_party/lwip/port/arch/sys_arch.h").contains("void my_port(void);"));
        // Undoes what Generate used up: fresh main.c and interrupt source, option headers back in
        // inc, and sys_arch.h back there with my_port still in its region.
        QVERIFY(p.Prepare());
        auto again = emitter(params, true, split);
        QVERIFY2(again->Generate(p.inc(), p.src()), qPrintable(again->Problem()));
        const QMap<QString, QByteArray> second = filesBelow(p.root());
        // Comparing the paths first catches a file that was added or left behind, which the loop
        // over the first map alone would miss.
        QCOMPARE(second.keys(), first.keys());
        for (auto it = first.constBegin(); it != first.constEnd(); ++it)
            QVERIFY2(second.value(it.key()) == it.value(), qPrintable(it.key() + " changed on the second run"));
    }

    void missingOptionHeaders()
    {
        Project p;
        QVERIFY(p.Prepare(false));
        QVERIFY(CopyOptionHeaders(p.inc()));
        QFile::remove(p.inc() + "/opt.h");
        QFile::remove(p.inc() + "/tftp_opts.h");
        // The copied template, still unfilled. Both failures below must leave it byte for byte, so
        // a project never ends up with half an option file.
        const QByteArray before = readBytes(p.inc() + "/lwipopts.h");
        auto lwip = emitter(DefaultParams());
        QVERIFY(!lwip->Generate(p.inc(), p.src()));
        // The first missing header is named, and reading stops there.
        QVERIFY2(lwip->Problem().contains("opt.h") && !lwip->Problem().contains("tftp_opts.h"),
                 qPrintable(lwip->Problem()));
        QCOMPARE(readBytes(p.inc() + "/lwipopts.h"), before);
        // An opt.h without the last option of the core group: the file stays as copied.
        QString opt = ReadOptionHeader("opt.h");
        // Putting a newline back in place of the line keeps the next define at the start of its
        // own line, so only this one option is lost.
        opt.replace(QRegExp("\n#define LWIP_SOCKET_POLL[^\n]*\n"), "\n");
        QVERIFY(CopyOptionHeaders(p.inc()));
        WriteLatin1File(p.inc() + "/opt.h", opt);
        auto second = emitter(DefaultParams());
        // The failure comes late, after the earlier options of the group have been handled, and
        // still nothing of them may reach lwipopts.h.
        QVERIFY(!second->Generate(p.inc(), p.src()));
        QVERIFY2(second->Problem().contains("LWIP_SOCKET_POLL"), qPrintable(second->Problem()));
        QCOMPARE(readBytes(p.inc() + "/lwipopts.h"), before);
    }

    // sys_arch.h replaces the pack's port header only beside a project's inc folder.
    void sysArchOutsideAProject()
    {
        QTemporaryDir dir;
        // Has the same depth as project/inc, so going up from inc by the same steps would reach
        // the middlewares folder made below. Only the folder's name tells the two cases apart.
        QDir(dir.path()).mkpath("out/inc");
        const QString inc = dir.path() + "/out/inc";
        WriteLatin1File(inc + "/sys_arch.h", "/* port */\n");
        QDir(dir.path()).mkpath("middlewares/3rd_party/lwip/port/arch");
        const QString outside = dir.path() + "/middlewares/3rd_party/lwip/port/arch/sys_arch.h";
        WriteLatin1File(outside, "/* the user's own */\n");
        GenerateCode_LWIP lwip(CHIP_C536E, "LWIP");
        // Called directly, without Generate. The refusal is visible only as a note, with both
        // files left in place.
        lwip.MoveSysArchHeader(inc);
        QVERIFY(QFileInfo::exists(inc + "/sys_arch.h"));
        QCOMPARE(readFile(outside), QString("/* the user's own */\n"));
        QVERIFY2(lwip.Notes().join('\n').contains("sys_arch.h stays in"), qPrintable(lwip.Notes().join('\n')));
    }

    // An empty parameter list is enough when lwIP is off, and Generate still succeeds. It isn't
    // idle, though: the sections in main.c and the interrupt source have to be removed, while
    // lwipopts.h keeps its bytes.
    void lwipOffTouchesNoLwipFile()
    {
        Project p;
        QVERIFY(p.Prepare());
        const QByteArray opts = readBytes(p.inc() + "/lwipopts.h");
        auto lwip = emitter({}, false);
        QVERIFY(lwip->Generate(p.inc(), p.src()));
        QCOMPARE(readBytes(p.inc() + "/lwipopts.h"), opts);
        QVERIFY(!readFile(p.src() + "/main.c").contains("lwip"));
        const QString intC = readFile(p.intC());
        QVERIFY(!intC.contains("fb_lwip") && !intC.contains("ethernetif") && !intC.contains("[#lwip"));
    }
};

// The .moc include has to stay below the class: Q_OBJECT is used in a source file, and the
// generated code needs the full class definition.
FORGE_TEST_CLASS(TestLwipEmitter)
#include "tst_LwipEmitter.moc"
