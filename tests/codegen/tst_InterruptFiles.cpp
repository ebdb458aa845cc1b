/*
 * Generates the interrupt source and header into a temporary folder and checks which handlers,
 * section tags and user code end up in them. A fixture supplies a small interrupt list and a
 * generator whose write step runs the two interrupt writers and then an optional callback that
 * plays the part of later passes. Tests that call the writers directly see the files before the
 * final clean-up, with the tags of later passes still in place. Tests that call Generate see the
 * settled files under src and inc. Regeneration tests edit a written file and run again on the
 * same folder, since user code is carried over from the file found there.
 */
#include "../firmware/FirmwareCompile.h"
#include "CodegenFixtures.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_All.h"
#include "codegen/TemplateFiles.h"
#include "text/TemplateText.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <QTest>

using namespace Fixtures;

namespace {

// These names serve both as output file names and, for the header, as the name under which the
// template is read for comparison.
const QString kSrc = "vn48c650_652_int.c";
const QString kInc = "vn48c650_652_int.h";

QString read(const QString &path)
{
    QString text;
    ReadLatin1File(path, &text);
    return text;
}

// Looks for the start of a tag anywhere, not just on a line of its own, so a half-removed tag is
// caught as well.
bool hasTagLine(const QString &text)
{
    return text.contains("[#") || text.contains("[/#");
}

// The interrupt writers in the family order, then whatever passes a test wants to run.
class IntGenerator : public GenerateCode_All
{
public:
    using GenerateCode_All::GenerateCode_All;
    // Receives the two output folders, not file paths. When it is empty the run succeeds after the
    // interrupt writers; otherwise its result becomes the result of the write step.
    std::function<bool(const QString &inc, const QString &src)> laterPasses;

    // The test's own writers stand for a family's.
    bool IsAvailable() const override { return true; }

protected:
    bool WriteSourceFiles(QString incDir, QString srcDir) override
    {
        // Both files must exist before the later passes run, because those passes edit them in
        // place. If either writer fails, the callback is not called.
        if (!WriteIntH(incDir) || !WriteIntC(srcDir))
            return false;
        return laterPasses ? laterPasses(incDir, srcDir) : true;
    }
};

// Rewrites a written file in place as a later pass would.
bool editFile(const QString &path, const std::function<void(QString &)> &edit)
{
    QString text;
    if (!ReadLatin1File(path, &text))
        return false;
    edit(text);
    return WriteLatin1File(path, text);
}

struct IntFixture {
    Design d;
    QTemporaryDir dir;
    IntGenerator gen{CHIP_C650};

    IntFixture()
    {
        // The order matters: a later test reaches the PVM entry by its index, 1, so a new
        // interrupt belongs at the end of the list.
        d.AddInterrupt("WWDT_IRQn", "WWDT_IRQHandler", false);
        d.AddInterrupt("PVM_IRQn", "PVM_IRQHandler", true);
        d.AddInterrupt("USART1_IRQn", "USART1_IRQHandler", true);
        NVICInterruptInfo *fixed = d.AddInterrupt("TMR1_OVF_TMR10_IRQn", "TMR1_OVF_TMR10_IRQHandler", false);
        // This interrupt is disabled like WWDT, but the flag makes its handler and prototype stay
        // in the output.
        fixed->keepHandler = true;
        // SPI1_IRQHandler has a section in the template but no entry: this chip lacks it.
        gen.SetTemplateRoot(QStringLiteral(FORGE_TEST_DATA_DIR) + "/codegen/srcode");
        gen.SetNVICList(d.nvic);
    }
    QString src() const { return dir.filePath(kSrc); }
    QString inc() const { return dir.filePath(kInc); }
    // Generate puts its files into src and inc below the target folder, while the single writers
    // put them straight into the folder they are given. A test must read the path that matches the
    // call it made.
    QString genSrc() const { return dir.filePath("src/" + kSrc); }
    QString genInc() const { return dir.filePath("inc/" + kInc); }
};

} // namespace

class TestInterruptFiles : public QObject
{
    Q_OBJECT
private slots:
    void sourceKeepsEnabledHandlersOnly()
    {
        IntFixture f;
        QVERIFY(f.gen.WriteIntC(f.dir.path()));
        const QString text = read(f.src());
        QVERIFY(!text.contains("WWDT_IRQHandler"));
        QVERIFY(!text.contains("SPI1_IRQHandler"));
        QVERIFY(text.contains("void PVM_IRQHandler(void)"));
        QVERIFY(text.contains("void TMR1_OVF_TMR10_IRQHandler(void)"));
        // The disabled section takes its blank lines; a kept one is followed by exactly one.
        QVERIFY(text.contains("[/#FreeRTOS_SysTick_Handler]\n\n}\n\n/**\n  * @brief  this function handles PVM"));
        QVERIFY(text.contains("  /* add user code end USART1_IRQ 1 */\n}\n\n/**\n  * @brief  this function handles TMR1"));
        // Only the sections of the later system and middleware passes keep their tags.
        QVERIFY(!text.contains("_IRQHandler]"));
        // The expected tags are taken out of a copy by name, opening and closing form alike.
        // Anything that still looks like a tag then belongs to a section the interrupt writer
        // should have settled.
        QString rest = text;
        for (const QString &tag : {"fb_system_include", "SVC_Handler", "PendSV_Handler", "FreeRTOS_extern",
                                   "FreeRTOS_SysTick_Handler", "TimeBase_SysTick_Handler",
                                   "TimeBase_TMR1_TMR10_Handler"})
            rest.remove("[#" + tag + "]").remove("[/#" + tag + "]");
        QVERIFY2(!hasTagLine(rest), qPrintable(rest));
    }

    void sameHandlerTwiceFirstDecides()
    {
        IntFixture f;
        Design d;
        d.AddInterrupt("USART1_IRQn", "USART1_IRQHandler", false);
        d.AddInterrupt("USART1_IRQn", "USART1_IRQHandler", true);
        // The local design replaces the fixture's list. Its disabled entry comes first, so the
        // handler goes although the second entry for the same name is enabled.
        f.gen.SetNVICList(d.nvic);
        QVERIFY(f.gen.WriteIntC(f.dir.path()));
        QVERIFY(!read(f.src()).contains("USART1_IRQHandler"));
    }

    void generateLeavesNoTagLinesWithoutLaterPasses()
    {
        // A design without SYSTEM and FreeRTOS pages: no pass settles their sections.
        IntFixture f;
        QVERIFY(f.gen.Generate(f.dir.path()));
        const QString source = read(f.genSrc());
        const QString header = read(f.genInc());
        QVERIFY2(!hasTagLine(source), qPrintable(source));
        QVERIFY2(!hasTagLine(header), qPrintable(header));
        // The chip's own SVC and PendSV handlers stay, as with the RTOS switched off.
        QVERIFY(source.contains("}\n\nvoid SVC_Handler(void)\n{\n"));
        QVERIFY(source.contains("  /* add user code end SVCall_IRQ 0 */\n}\n\nvoid PendSV_Handler(void)"));
        QVERIFY(source.contains("  /* add user code end PendSV_IRQ 0 */\n}\n\nvoid SysTick_Handler(void)"));
        QVERIFY(source.contains("  /* add user code end SysTick_IRQ 0 */\n}\n\n/**"));
        QVERIFY(source.contains("#include \"vn48c650_652_int.h\"\n\n/* add user code begin private includes */"));
        QVERIFY(!source.contains("xPortSysTickHandler") && !source.contains("fb_timebase_handler")
                && !source.contains("fb_system.h"));
        QVERIFY(header.contains("void HardFault_Handler(void);\nvoid SVC_Handler(void);\nvoid DebugMon_Handler(void);\n"
                                "void PendSV_Handler(void);\n\nvoid SysTick_Handler(void);\n"));
        QVERIFY(f.gen.DroppedUserCodeRegions().isEmpty());

        // Text checks cannot show that the joins between kept and removed sections leave valid C,
        // so the source is compiled with the generated header supplied under its own name.
        const auto result = FirmwareCompile::CompileC(source, {{kInc, header}});
        QVERIFY2(result.ok, qPrintable(result.output));
    }

    void generateAfterLaterPassesChangesNothingMore()
    {
        // An RTOS pass took the SVC and PendSV handlers and kept the kernel tick; a system pass kept
        // the SysTick time base. What they settled stays as they left it.
        IntFixture f;
        QString settledSource;
        f.gen.laterPasses = [&](const QString &inc, const QString &src) {
            // The two edits are chained, so a failure in the header stops the pass before the
            // source is touched.
            return editFile(inc + "/" + kInc, [](QString &t) {
                       ReplaceSection(t, "SVC_Handler", false);
                       ReplaceSection(t, "PendSV_Handler", false);
                   })
                   && editFile(src + "/" + kSrc, [&](QString &t) {
                          ReplaceSection(t, "SVC_Handler", false);
                          ReplaceSection(t, "PendSV_Handler", false);
                          ReplaceSection(t, "FreeRTOS_extern", true);
                          ReplaceSection(t, "FreeRTOS_SysTick_Handler", true);
                          // The argument order differs between the two helpers: ReplaceSection
                          // takes the text first and the choice last, this one the choice first
                          // and the text last.
                          KeepOrRemoveSection(true, "fb_system_include", t);
                          KeepOrRemoveSection(true, "TimeBase_SysTick_Handler", t);
                          KeepOrRemoveSection(false, "TimeBase_TMR1_TMR10_Handler", t);
                          // The copy is taken after the last edit of this pass, so comparing it
                          // with the finished file shows whether the final clean-up altered
                          // anything.
                          settledSource = t;
                      });
        };
        QVERIFY(f.gen.Generate(f.dir.path()));
        const QString source = read(f.genSrc());
        QCOMPARE(source, settledSource);
        QVERIFY(!hasTagLine(source));
        QVERIFY(!source.contains("void SVC_Handler(void)") && source.contains("xPortSysTickHandler();"));
        QVERIFY(!hasTagLine(read(f.genInc())));
        QVERIFY(!read(f.genInc()).contains("SVC_Handler"));
    }

    void generateSettlesFilesOfAFailedRun()
    {
        IntFixture f;
        // The callback runs only after both files are written, so this is a run that fails with
        // files on disk. They must be free of tags even though Generate returns false.
        f.gen.laterPasses = [](const QString &, const QString &) { return false; };
        QVERIFY(!f.gen.Generate(f.dir.path()));
        QVERIFY(!hasTagLine(read(f.genSrc())));
        QVERIFY(!hasTagLine(read(f.genInc())));
    }

    void codeInASettledSectionIsReported()
    {
        // A block that only a middleware pass would keep, holding code the user put in its region.
        IntFixture f;
        f.gen.laterPasses = [](const QString &, const QString &src) {
            return editFile(src + "/" + kSrc, [](QString &t) {
                // The block is spliced in ahead of a handler that is present in the template. No
                // pass knows its tag, so the final clean-up has to drop it together with the user
                // region inside.
                t.replace("void HardFault_Handler(void)",
                          "[#usb_otgfs1_handler]\nvoid OTGFS1_IRQHandler(void)\n{\n"
                          "  /* add user code begin OTGFS1_IRQ 0 */\n  usb_seen = 1;\n"
                          "  /* add user code end OTGFS1_IRQ 0 */\n}\n[/#usb_otgfs1_handler]\n\n"
                          "void HardFault_Handler(void)");
            });
        };
        QVERIFY(f.gen.Generate(f.dir.path()));
        QVERIFY(!read(f.genSrc()).contains("OTGFS1"));
        QCOMPARE(f.gen.DroppedUserCodeRegions(), QStringList({kSrc + ": OTGFS1_IRQ 0"}));
        // The code itself is kept beside the file.
        QCOMPARE(f.gen.DroppedUserCodeTexts().size(), 1);
        // The saved text is the whole stretch between the two marker comments. It starts with the
        // line break after the begin marker and ends with the two blanks that indent the end
        // marker.
        QCOMPARE(f.gen.DroppedUserCodeTexts().at(0).text, QString("\n  usb_seen = 1;\n  "));
        QVERIFY(read(f.genSrc() + ".usercode").contains("\n  usb_seen = 1;\n"));
    }

    // Whatever the user wrote comes back byte for byte, twice, even text that looks like the
    // templates' own section tags.
    void userCodeSurvivesRegenerationByteForByte_data()
    {
        QTest::addColumn<QString>("mine");
        QTest::newRow("Latin-1, tabs, blanks and replacement marks")
            << QString::fromLatin1("  /* r\xe9glage \xb0" "C */\tcount++;   \n  x = \\1 + $0;\n\n");
        // Inside a user region these lines are plain text; a clean-up that searched the whole file
        // would strip them as a section.
        QTest::newRow("a section's tag lines") << QString("[#todo]\n  handle();\n[/#todo]\n");
        QTest::newRow("a lone closing tag line") << QString("  count++;\n[/#end]\n");
    }
    void userCodeSurvivesRegenerationByteForByte()
    {
        QFETCH(QString, mine);
        IntFixture f;
        QVERIFY(f.gen.Generate(f.dir.path()));
        // Each marker is replaced along with the empty line after it, so the user text fills the
        // region completely. One region lies in an interrupt handler, the other in a section
        // settled by the clean-up.
        QVERIFY(editFile(f.genSrc(), [&](QString &t) {
            t.replace("/* add user code begin USART1_IRQ 1 */\n\n", "/* add user code begin USART1_IRQ 1 */\n" + mine);
            // A region of a section that the final pass kept.
            t.replace("/* add user code begin SVCall_IRQ 0 */\n\n", "/* add user code begin SVCall_IRQ 0 */\n" + mine);
        }));
        // The raw bytes are compared, so a change in encoding or line ends cannot be hidden by
        // decoding.
        QFile before(f.genSrc());
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();

        // A new generator is used in each run, so nothing is remembered from the run before. The
        // second run reads what the first one wrote, which would expose a drift such as one more
        // blank line per run.
        for (int run = 0; run < 2; ++run) {
            IntGenerator again(CHIP_C650);
            again.SetTemplateRoot(QStringLiteral(FORGE_TEST_DATA_DIR) + "/codegen/srcode");
            again.SetNVICList(f.d.nvic);
            QVERIFY(again.Generate(f.dir.path()));
            QVERIFY(again.DroppedUserCodeRegions().isEmpty());
            QFile after(f.genSrc());
            QVERIFY(after.open(QIODevice::ReadOnly));
            QCOMPARE(after.readAll(), bytes);
        }
        // Two copies prove that both replacements above found their markers; otherwise the byte
        // comparison would pass without any user text in the region.
        QCOMPARE(bytes.count(mine.toLatin1()), 2);
        QVERIFY(!QFileInfo::exists(f.genSrc() + ".usercode"));
    }

    void headerDropsDisabledPrototypes()
    {
        IntFixture f;
        QVERIFY(f.gen.WriteIntH(f.dir.path()));
        const QString text = read(f.inc());
        QVERIFY(!text.contains("void WWDT_IRQHandler(void);"));
        // The timer prototype directly follows the USART1 one although its interrupt is disabled,
        // since the keep flag applies to the header too.
        QVERIFY(text.contains("void USART1_IRQHandler(void);\nvoid TMR1_OVF_TMR10_IRQHandler(void);\n"));
        QVERIFY(text.contains("void PVM_IRQHandler(void);"));
    }

    void headerFailsOnUndeclaredHandler()
    {
        IntFixture f;
        // This handler has no prototype in the header template, so the header writer must refuse
        // and create no file. The source writer accepts the same list. The list is set again
        // because the design has gained an entry.
        f.d.AddInterrupt("CRM_IRQn", "CRM_IRQHandler", true);
        f.gen.SetNVICList(f.d.nvic);
        QVERIFY(!f.gen.WriteIntH(f.dir.path()));
        QVERIFY(!QFile::exists(f.inc()));
        QVERIFY(f.gen.WriteIntC(f.dir.path()));
    }

    void emptyListLeavesTheTemplate()
    {
        IntFixture f;
        // An empty list means that nothing is filtered, not that every handler is dropped: the
        // header must equal its template.
        f.gen.SetNVICList({});
        QVERIFY(f.gen.WriteIntH(f.dir.path()));
        QString tmpl;
        QVERIFY(ReadTemplateText(QStringLiteral(FORGE_TEST_DATA_DIR) + "/codegen/srcode", CHIP_C650, kInc, &tmpl));
        QCOMPARE(read(f.inc()), tmpl);
    }

    void missingTemplateWritesNothing()
    {
        IntFixture f;
        // The test data root has no interrupt templates for this chip kind, so both writers must
        // fail and leave the folder empty. The last check has a template but a target folder that
        // does not exist.
        GenerateCode_All other(CHIP_C570);
        other.SetTemplateRoot(QStringLiteral(FORGE_TEST_DATA_DIR) + "/codegen/srcode");
        QVERIFY(!other.WriteIntC(f.dir.path()));
        QVERIFY(!other.WriteIntH(f.dir.path()));
        QVERIFY(QDir(f.dir.path()).entryList(QDir::Files).isEmpty());
        QVERIFY(!f.gen.WriteIntC(f.dir.filePath("no/such/folder")));
    }

    void userCodeCarriedOver()
    {
        IntFixture f;
        QVERIFY(f.gen.WriteIntC(f.dir.path()));
        QString old = read(f.src());
        // The backslash and dollar sequences must come back as typed, which fails if user code is
        // inserted through a pattern replacement.
        const QString user = "  usart1_rx_count++;\n  /* keep: \\1 $0 */\n";
        old.replace("/* add user code begin USART1_IRQ 1 */\n\n",
                    "/* add user code begin USART1_IRQ 1 */\n" + user);
        // Code in the handler of an interrupt that is about to be disabled.
        old.replace("/* add user code begin PVM_IRQ 0 */\n\n", "/* add user code begin PVM_IRQ 0 */\n  pvm_seen = 1;\n");
        QVERIFY(WriteLatin1File(f.src(), old));

        // The list is not set again: the generator shares its entries with the design, so the
        // change is seen by the next write.
        f.d.nvicStore[1].enabled = false;   // PVM
        QVERIFY(f.gen.WriteIntC(f.dir.path()));
        const QString text = read(f.src());
        QVERIFY(text.contains("/* add user code begin USART1_IRQ 1 */\n" + user + "  /* add user code end USART1_IRQ 1 */"));
        QCOMPARE(f.gen.DroppedUserCodeRegions(), QStringList({kSrc + ": PVM_IRQ 0"}));
        // The heading is followed by an empty line because the saved region begins with the line
        // break after its begin marker.
        QVERIFY(read(f.src() + ".usercode").contains("/* ---- user code \"PVM_IRQ 0\" (the new file has no region "
                                                     "of this name), as it stood: ---- */\n\n  pvm_seen = 1;\n"));

        // With carrying over switched off, the user code in the existing file is ignored and the
        // region comes out as in the template.
        f.gen.SetKeepUserCode(false);
        QVERIFY(f.gen.WriteIntC(f.dir.path()));
        QVERIFY(!read(f.src()).contains("usart1_rx_count"));
    }

};

FORGE_TEST_CLASS(TestInterruptFiles)
#include "tst_InterruptFiles.moc"
