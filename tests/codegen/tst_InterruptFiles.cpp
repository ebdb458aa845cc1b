#include "../firmware/FirmwareCompile.h"
#include "CodegenFixtures.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_All.h"
#include "codegen/TemplateFiles.h"
#include "codegen/TemplateText.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Fixtures;

namespace {

const QString kSrc = "vn48c650_652_int.c";
const QString kInc = "vn48c650_652_int.h";

QString read(const QString &path)
{
    QString text;
    ReadLatin1File(path, &text);
    return text;
}

struct IntFixture {
    Design d;
    QTemporaryDir dir;
    GenerateCode_All gen{CHIP_C650};

    IntFixture()
    {
        d.AddInterrupt("WWDT_IRQn", "WWDT_IRQHandler", false);
        d.AddInterrupt("PVM_IRQn", "PVM_IRQHandler", true);
        d.AddInterrupt("USART1_IRQn", "USART1_IRQHandler", true);
        NVICInterruptInfo *fixed = d.AddInterrupt("TMR1_OVF_TMR10_IRQn", "TMR1_OVF_TMR10_IRQHandler", false);
        fixed->keepHandler = true;
        // SPI1_IRQHandler has a section in the template but no entry: this chip lacks it.
        gen.SetTemplateRoot(QStringLiteral(FORGE_TEST_DATA_DIR) + "/codegen/srcode");
        gen.SetNVICList(d.nvic);
    }
    QString src() const { return dir.filePath(kSrc); }
    QString inc() const { return dir.filePath(kInc); }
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
        QVERIFY(text.contains("  /* add user code end SysTick_IRQ 0 */\n}\n\n/**\n  * @brief  this function handles PVM"));
        QVERIFY(text.contains("  /* add user code end USART1_IRQ 1 */\n}\n\n/**\n  * @brief  this function handles TMR1"));
        // Only the sections of the later middleware passes keep their tags.
        QString rest = text;
        rest.remove("[#PendSV_Handler]").remove("[/#PendSV_Handler]");
        QVERIFY2(!rest.contains("[#") && !rest.contains("[/#"), qPrintable(rest));
    }

    void headerDropsDisabledPrototypes()
    {
        IntFixture f;
        QVERIFY(f.gen.WriteIntH(f.dir.path()));
        const QString text = read(f.inc());
        QVERIFY(!text.contains("void WWDT_IRQHandler(void);"));
        QVERIFY(text.contains("void USART1_IRQHandler(void);\nvoid TMR1_OVF_TMR10_IRQHandler(void);\n"));
        QVERIFY(text.contains("void PVM_IRQHandler(void);"));
    }

    void headerFailsOnUndeclaredHandler()
    {
        IntFixture f;
        f.d.AddInterrupt("CRM_IRQn", "CRM_IRQHandler", true);
        f.gen.SetNVICList(f.d.nvic);
        QVERIFY(!f.gen.WriteIntH(f.dir.path()));
        QVERIFY(!QFile::exists(f.inc()));
        QVERIFY(f.gen.WriteIntC(f.dir.path()));
    }

    void emptyListLeavesTheTemplate()
    {
        IntFixture f;
        f.gen.SetNVICList({});
        QVERIFY(f.gen.WriteIntH(f.dir.path()));
        QString tmpl;
        QVERIFY(ReadTemplateText(QStringLiteral(FORGE_TEST_DATA_DIR) + "/codegen/srcode", CHIP_C650, kInc, &tmpl));
        QCOMPARE(read(f.inc()), tmpl);
    }

    void missingTemplateWritesNothing()
    {
        IntFixture f;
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
        const QString user = "  usart1_rx_count++;\n  /* keep: \\1 $0 */\n";
        old.replace("/* add user code begin USART1_IRQ 1 */\n\n",
                    "/* add user code begin USART1_IRQ 1 */\n" + user);
        // Code in the handler of an interrupt that is about to be disabled.
        old.replace("/* add user code begin PVM_IRQ 0 */\n\n", "/* add user code begin PVM_IRQ 0 */\n  pvm_seen = 1;\n");
        QVERIFY(WriteLatin1File(f.src(), old));

        f.d.nvicStore[1].enabled = false;   // PVM
        QVERIFY(f.gen.WriteIntC(f.dir.path()));
        const QString text = read(f.src());
        QVERIFY(text.contains("/* add user code begin USART1_IRQ 1 */\n" + user + "  /* add user code end USART1_IRQ 1 */"));
        QCOMPARE(f.gen.DroppedUserCodeRegions(), QStringList({kSrc + ": PVM_IRQ 0"}));

        f.gen.SetKeepUserCode(false);
        QVERIFY(f.gen.WriteIntC(f.dir.path()));
        QVERIFY(!read(f.src()).contains("usart1_rx_count"));
    }

    void generatedFilesCompile()
    {
        IntFixture f;
        QVERIFY(f.gen.WriteIntH(f.dir.path()));
        QVERIFY(f.gen.WriteIntC(f.dir.path()));
        QString source = read(f.src());
        QString header = read(f.inc());
        // The middleware pass keeps the default PendSV handler when no RTOS is used.
        QVERIFY(KeepOrRemoveSection(true, "PendSV_Handler", source));
        QVERIFY(KeepOrRemoveSection(true, "PendSV_Handler", header));
        const auto result = FirmwareCompile::CompileC(source, {{kInc, header}});
        QVERIFY2(result.ok, qPrintable(result.output));
    }
};

FORGE_TEST_CLASS(TestInterruptFiles)
#include "tst_InterruptFiles.moc"
