/*
 * Exercises the text helpers that settle tagged sections, rewrite sample assignments and calls,
 * and tidy blank lines in code templates. A section runs from a [#tag] line to its [/#tag] line;
 * the helpers edit the QString they are given, and several report by bool whether they found their
 * target. A _data slot builds the rows, and the slot of the same name fetches one row, runs the
 * helper and compares the whole resulting text. Blanks and line ends therefore count as much as
 * the code between them.
 */
#include "TestRegistry.h"
#include "text/TemplateText.h"

#include <QTest>

// The class has no data members, so no slot depends on another having run. A _data slot has to
// keep the name of its partner, because QtTest pairs the two by name.
class TestTemplateText : public QObject
{
    Q_OBJECT
private slots:
    void replaceSection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("expected");

        // Three line ends follow the closing tag. Keeping gives the body "X\n" plus one line end,
        // with the run after the tag taken, hence "X\n\nY". Removing takes the same run and leaves
        // "Y".
        const QString three = "[#a]\nX\n[/#a]\n\n\nY";
        QTest::newRow("keep leaves one blank line") << three << "a" << true << true << "X\n\nY";
        QTest::newRow("remove takes the blank lines") << three << "a" << false << true << "Y";
        QTest::newRow("absent") << three << "b" << true << false << three;
        QTest::newRow("empty body is not a section") << "[#a]\n[/#a]\nY" << "a" << true << false << "[#a]\n[/#a]\nY";
        // The pattern needs a line end after the closing tag, so a section that ends the text is
        // reported as not found. SettleLeftoverSections handles that position differently.
        QTest::newRow("closing tag on the last line is not found") << "[#a]\nX\n[/#a]" << "a" << true << false
                                                                   << "[#a]\nX\n[/#a]";
        QTest::newRow("blanks after the brackets belong to the match")
            << "[#a]  \nX\n[/#a] \nY" << "a" << true << true << "X\n\nY";
        // The two blanks before [/#a] lie inside the match and count as body. The body is "X\n  ",
        // and the added line end after it gives "X\n  \nY".
        QTest::newRow("blanks before the opening tag stay, before the closing become body")
            << "  [#a]\nX\n  [/#a]\nY" << "a" << true << true << "  X\n  \nY";
        // The match reaches from the first opening tag to the last closing tag of that name. The
        // inner [/#a] and [#a] lines end up in the kept body, so callers with a repeated tag have
        // to work on an enclosing section first.
        QTest::newRow("two sections of one tag span as one match")
            << "[#a]\nX\n[/#a]\n[#a]\nZ\n[/#a]\nY" << "a" << true << true << "X\n[/#a]\n[#a]\nZ\n\nY";
        QTest::newRow("tag with blanks, dash and slash")
            << "a\n[#capture/drop sub-mode]\nX\n[/#capture/drop sub-mode]\nY" << "capture/drop sub-mode" << false
            << true << "a\nY";
        QTest::newRow("tag is escaped in the pattern") << "[#a+b]\nX\n[/#a+b]\nY" << "a+b" << true << true << "X\n\nY";
        QTest::newRow("case matters") << "[#dma1 periph clock]\nX\n[/#dma1 periph clock]\n" << "DMA1 periph clock"
                                      << true << false << "[#dma1 periph clock]\nX\n[/#dma1 periph clock]\n";
    }
    void replaceSection()
    {
        QFETCH(QString, text);
        QFETCH(QString, tag);
        QFETCH(bool, keep);
        QFETCH(bool, found);
        QFETCH(QString, expected);
        // The helper changes the local text fetched from the row, so the result has to be checked
        // before the text. In the rows that expect false, expected repeats the input, which proves
        // that a miss changes nothing.
        QCOMPARE(ReplaceSection(text, tag, keep), found);
        QCOMPARE(text, expected);
    }

    // The middleware form: the added text after a kept body or in place of a removed section, one
    // or all line ends taken, the tag matched as written.
    void replaceSectionWithText_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QString>("added");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QString>("expected");
        // Two line ends follow the closing tag. With single off both go, so "keep, nothing added"
        // puts z straight under body. With single on one is left, and removing gives "a\n\nz\n".
        const QString text = "a\n[#x.y]\nbody\n[/#x.y]\n\nz\n";
        QTest::newRow("keep, nothing added") << "x.y" << true << "" << false << "a\nbody\nz\n";
        QTest::newRow("keep, a line end added") << "x.y" << true << "\n" << false << "a\nbody\n\nz\n";
        QTest::newRow("remove, a line end added") << "x.y" << false << "\n" << false << "a\n\nz\n";
        QTest::newRow("remove, one line end taken") << "x.y" << false << "" << true << "a\n\nz\n";
        QTest::newRow("a tag that only matches unescaped") << "x+y" << false << "" << false << text;
        QTest::newRow("a dot matches only a dot") << "xzy" << false << "" << false << text;
    }
    void replaceSectionWithText()
    {
        QFETCH(QString, tag);
        QFETCH(bool, keep);
        QFETCH(QString, added);
        QFETCH(bool, single);
        QFETCH(QString, expected);
        // This literal has to stay the same as the text in the _data slot, since the rows with an
        // absent tag expect that text back unchanged.
        QString text = "a\n[#x.y]\nbody\n[/#x.y]\n\nz\n";
        const bool found = ReplaceSectionWithText(text, tag, keep, added, single);
        QCOMPARE(found, tag == "x.y");
        QCOMPARE(text, expected);
        // A tag of pattern characters: the escaped form finds its own section and no other.
        QString plus = "[#a+b]\nx\n[/#a+b]\n[#aab]\ny\n[/#aab]\n";
        // As a pattern, a+b would match aab but not the literal a+b. Removing the first section
        // and leaving the second shows that the plus sign is taken as a character.
        QVERIFY(ReplaceSectionWithText(plus, "a+b", false, QString()));
        QCOMPARE(plus, QString("[#aab]\ny\n[/#aab]\n"));
    }

    void keepOrRemoveSection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QString>("expected");
        // Unlike ReplaceSection, this form takes a single line end after the closing tag and adds
        // none. Of the three line ends two stay: "X\n" followed by "\n\nY" when kept, "\n\nY" when
        // removed.
        const QString three = "[#a]\nX\n[/#a]\n\n\nY";
        QTest::newRow("keep leaves the blank lines") << three << true << "X\n\n\nY";
        QTest::newRow("remove leaves the blank lines") << three << false << "\n\nY";
        QTest::newRow("absent is no change") << QString("X\nY") << true << "X\nY";
    }
    void keepOrRemoveSection()
    {
        QFETCH(QString, text);
        QFETCH(bool, keep);
        QFETCH(QString, expected);
        // The result is true in the absent row too, so callers can't learn from it whether the
        // section was there.
        QVERIFY(KeepOrRemoveSection(keep, "a", text));
        QCOMPARE(text, expected);
    }

    void fillSectionWorksOnBodyAndKeepsTextOnFailure()
    {
        // The sample arguments in the section are placeholders that RewriteCall replaces. The
        // blank line before the closing brace is there on purpose: it survives FillSection and is
        // the work of the clean-up pass further down.
        const QString tmpl = "int f(void)\n{\n[#usart1 function]\n  usart_init(USART1, 115200, USART_DATA_8BITS, "
                             "USART_STOP_1_BIT);\n[/#usart1 function]\n\n}\n";
        QString text = tmpl;
        // FillSection hands the text between the tag lines to the callback and puts the changed
        // body in place of the section. In the shape, <a> keeps USART1 and the three X places take
        // the values in order.
        QVERIFY(FillSection(text, "usart1 function", [](QString &body) {
            return RewriteCall(body, "usart_init", "<a>, X, X, X", {"9600", "USART_DATA_9BITS", "USART_STOP_2_BIT"});
        }));
        QCOMPARE(text, QString("int f(void)\n{\n  usart_init(USART1, 9600, USART_DATA_9BITS, USART_STOP_2_BIT);\n\n}\n"));
        RemoveBlankLinesBeforeBrace(text);
        QCOMPARE(text, QString("int f(void)\n{\n  usart_init(USART1, 9600, USART_DATA_9BITS, USART_STOP_2_BIT);\n}\n"));

        text = tmpl;
        // The callback changes its body and then returns false. The text has to stay as it was, so
        // the callback must be working on something other than the text itself until it succeeds.
        QVERIFY(!FillSection(text, "usart1 function", [](QString &body) {
            body += "partial";
            return false;
        }));
        QCOMPARE(text, tmpl);
        // A missing section gives false even though the callback would return true.
        QVERIFY(!FillSection(text, "usart2 function", [](QString &) { return true; }));
        QCOMPARE(text, tmpl);
    }

    void innerTagsOnEnclosingBody()
    {
        // The same inner tag in two enclosing sections: each is settled on its own body.
        QString text = "[#spi1 function]\n[#sck pin]\nA\n[/#sck pin]\n[/#spi1 function]\n"
                       "[#spi2 function]\n[#sck pin]\nB\n[/#sck pin]\n[/#spi2 function]\n";
        // Run on the whole text, ReplaceSection would match from the first [#sck pin] to the last
        // [/#sck pin]. Inside the spi1 body it finds one pair and leaves "A\n\n"; the spi2 body
        // becomes empty, so the two calls together give "A\n\n".
        QVERIFY(FillSection(text, "spi1 function", [](QString &b) { return ReplaceSection(b, "sck pin", true); }));
        QVERIFY(FillSection(text, "spi2 function", [](QString &b) { return ReplaceSection(b, "sck pin", false); }));
        QCOMPARE(text, QString("A\n\n"));
    }

    void bareBody()
    {
        QString text = "x\n[#interrupt remarks]\n  /* remark */\n[/#interrupt remarks]\n\ny\n";
        QString kept = text;
        // Keeping here adds no line end after the body, unlike ReplaceSection, and the blank line
        // after the closing tag goes as well. That puts y directly under the remark.
        QVERIFY(KeepSectionBareBody(kept, "interrupt remarks", true));
        QCOMPARE(kept, QString("x\n  /* remark */\ny\n"));
        QVERIFY(KeepSectionBareBody(text, "interrupt remarks", false));
        QCOMPARE(text, QString("x\ny\n"));
        QVERIFY(!KeepSectionBareBody(text, "interrupt remarks", true));
    }

    void rewriteField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("expected");
        // FieldTight accepts any number of blanks around the equals sign, including none, and
        // writes one on each side. Two blanks before the sign become one here.
        QTest::newRow("aligned template gets one blank each side")
            << "  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;\n" << "gpio_out_type" << int(FieldTight)
            << true << "  gpio_init_struct.gpio_out_type = V;\n";
        QTest::newRow("tight form without blanks") << "s.gpio_mode=A\n" << "gpio_mode" << int(FieldTight) << true
                                                   << "s.gpio_mode = V;\n";
        QTest::newRow("spaced form needs the blanks") << "s.gpio_mode=A;\n" << "gpio_mode" << int(FieldSpaced) << false
                                                      << "s.gpio_mode=A;\n";
        QTest::newRow("spaced form") << "s.gpio_mode  = A;\n" << "gpio_mode" << int(FieldSpaced) << true
                                     << "s.gpio_mode = V;\n";
        QTest::newRow("required semicolon") << "s.gpio_mode = A\n" << "gpio_mode" << int(FieldSemicolonRequired)
                                            << false << "s.gpio_mode = A\n";
        // Besides the rest of the assignment this flag takes the run of line ends and writes one
        // back, so three line ends before x become one.
        QTest::newRow("takes line end and blank lines") << "s.gpio_mode = A;\n\n\nx" << "gpio_mode"
                                                        << int(FieldTakesLineEnd) << true << "s.gpio_mode = V;\nx";
        QTest::newRow("both samples rewritten") << "s.f = A;\ns.f = B;\n" << "f" << int(FieldTight) << true
                                                << "s.f = V;\ns.f = V;\n";
        QTest::newRow("blank before equals") << "s.clk_psc = 0x0;\n" << "clk_psc" << int(FieldBlankBeforeEquals)
                                             << true << "s.clk_psc = V;\n";
        QTest::newRow("blank before equals missing") << "s.clk_psc= 0x0;\n" << "clk_psc"
                                                     << int(FieldBlankBeforeEquals) << false << "s.clk_psc= 0x0;\n";
    }
    void rewriteField()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QFETCH(int, flags);
        QFETCH(bool, found);
        QFETCH(QString, expected);
        // One struct name per row would be a further column with nearly the same content; the text
        // itself tells which of the two names the row uses.
        const QString structName = text.contains("gpio_init_struct") ? "gpio_init_struct" : "s";
        QCOMPARE(RewriteField(text, structName, field, "V", flags), found);
        QCOMPARE(text, expected);
    }

    void leadingBlankKeepsSimilarStructApart()
    {
        QString text = "  rw_timing_struct.addr_hold_time = 1;\n  w_timing_struct.addr_hold_time = 2;\n";
        // The text w_timing_struct.addr_hold_time also occurs inside the rw_timing_struct line.
        // Asking for a blank in front of the name keeps the value 1 of the first line from being
        // overwritten.
        QVERIFY(RewriteField(text, "w_timing_struct", "addr_hold_time", "9", FieldLeadingBlank));
        QCOMPARE(text, QString("  rw_timing_struct.addr_hold_time = 1;\n  w_timing_struct.addr_hold_time = 9;\n"));
        // An empty value counts as nothing to do: the call succeeds and the 9 written before
        // stays.
        QVERIFY(RewriteFieldIfSet(text, "w_timing_struct", "addr_hold_time", "", FieldLeadingBlank));
        QVERIFY(text.contains("= 9;"));
    }

    void rewriteCall_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("expected");
        // In a shape, <a> and <b> keep the argument found there, <&b> keeps an address argument, X
        // takes the next value from the list, &X takes it behind an ampersand, and =3 demands that
        // literal argument.
        QTest::newRow("kept first two")
            << "  tmr_channel_value_set(TMR1, TMR_SELECT_CHANNEL_1, 0);\n" << "tmr_channel_value_set" << "<a>, <b>, X"
            << QStringList{"500"} << int(CallInline) << true
            << "  tmr_channel_value_set(TMR1, TMR_SELECT_CHANNEL_1, 500);\n";
        QTest::newRow("address argument kept")
            << "tmr_input_channel_init(TMR1, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);"
            << "tmr_input_channel_init" << "<a>, <&b>, X" << QStringList{"TMR_CHANNEL_INPUT_DIV_2"} << int(CallInline)
            << true << "tmr_input_channel_init(TMR1, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_2);";
        QTest::newRow("blanks before the first argument are kept")
            << "f( TMR1,0);" << "f" << "<a>, X" << QStringList{"1"} << int(CallInline) << true << "f( TMR1, 1);";
        QTest::newRow("semicolon optional and always written") << "f(A, 0)\n" << "f" << "<a>, X" << QStringList{"1"}
                                                               << int(CallInline) << true << "f(A, 1);\n";
        // The captures of the first call are used for the replacement of both, so f(B, 0) turns
        // into f(A, 1). A caller whose calls differ in a kept argument has to narrow the text
        // first.
        QTest::newRow("two calls get the first one's captures")
            << "f(A, 0);\nf(B, 0);\n" << "f" << "<a>, X" << QStringList{"1"} << int(CallInline) << true
            << "f(A, 1);\nf(A, 1);\n";
        QTest::newRow("whole call") << "gpio_init(GPIOA, &gpio_init_struct);" << "gpio_init" << "X, &X"
                                    << QStringList{"GPIOB", "gpio_init_struct"} << int(CallInline) << true
                                    << "gpio_init(GPIOB, &gpio_init_struct);";
        // CallLine works on the whole line: it sets the indent to two blanks and takes the blank
        // lines after the call.
        QTest::newRow("line rewrite") << "{\n    usart_id_bit_num_set(USART1, 0);\n\n\n  x;\n" << "usart_id_bit_num_set"
                                      << "<a>, X" << QStringList{"USART_ID_BIT_8"} << int(CallLine) << true
                                      << "{\n  usart_id_bit_num_set(USART1, USART_ID_BIT_8);\n  x;\n";
        QTest::newRow("absent") << "g(A, 0);" << "f" << "<a>, X" << QStringList{"1"} << int(CallInline) << false
                                << "g(A, 0);";
        QTest::newRow("wrong argument count is absent") << "f(A, 0, 1);" << "f" << "<a>, X" << QStringList{"1"}
                                                        << int(CallInline) << false << "f(A, 0, 1);";
        QTest::newRow("value count must match the shape") << "f(A, 0);" << "f" << "<a>, X" << QStringList{}
                                                          << int(CallInline) << false << "f(A, 0);";
        QTest::newRow("required semicolon") << "f(A, 0)\n" << "f" << "<a>, X" << QStringList{"1"}
                                            << int(CallSemicolonRequired) << false << "f(A, 0)\n";
        // The lines with 1 and 13 stay, so =3 compares the whole argument and not a part of it.
        // The literal uses up no value: C goes to the second argument and T to the fourth.
        QTest::newRow("literal argument picks its line") << "f(A, 0, 1, S);\nf(A, 0, 13, S);\nf(A, 0, 3, S);\n" << "f"
            << "<a>, X, =3, X" << QStringList{"C", "T"} << int(CallLine) << true
            << "f(A, 0, 1, S);\nf(A, 0, 13, S);\n  f(A, C, 3, T);\n";
        QTest::newRow("literal argument absent") << "f(A, 0, 13, S);" << "f" << "<a>, X, =3, X"
                                                 << QStringList{"C", "T"} << int(CallInline) << false << "f(A, 0, 13, S);";
        QTest::newRow("back-references in values are literal")
            << "f(A, 0);" << "f" << "<a>, X" << QStringList{"\\1$1&"} << int(CallInline) << true << "f(A, \\1$1&);";
    }
    void rewriteCall()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, shape);
        QFETCH(QStringList, values);
        QFETCH(int, flags);
        QFETCH(bool, found);
        QFETCH(QString, expected);
        QCOMPARE(RewriteCall(text, name, shape, values, flags), found);
        QCOMPARE(text, expected);
    }

    void removeCallLineAndCaptureArgument()
    {
        QString text = "  a();\n  usart_transmit_receive_pin_swap(USART2, TRUE);\n\n  b();\n";
        QCOMPARE(CallArgument(text, "usart_transmit_receive_pin_swap", "<a>, X"), QString("USART2"));
        QCOMPARE(CallArgument(text, "spi_enable", "<a>, X"), QString());
        // The argument has to be read before the line is removed. The removal takes the blank line
        // after the call too, and a second attempt finds nothing and returns false.
        QVERIFY(RemoveCallLine(text, "usart_transmit_receive_pin_swap", "<a>, X"));
        QCOMPARE(text, QString("  a();\n  b();\n"));
        QVERIFY(!RemoveCallLine(text, "usart_transmit_receive_pin_swap", "<a>, X"));
    }

    void cleanUpPasses_data()
    {
        QTest::addColumn<int>("pass");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("before brace joins") << 0 << "  x;  \n\n\n}\n" << "  x;\n}\n";
        QTest::newRow("indented brace untouched") << 0 << "  x;\n\n  }\n" << "  x;\n\n  }\n";
        QTest::newRow("after open brace") << 1 << "{  \n\n\n  x;\n" << "{\n  x;\n";
        QTest::newRow("extra blank lines: three newlines") << 2 << "a\n\n\nb" << "a\n\nb";
        // A run of three line ends is replaced by two and the search goes on behind it. Of four,
        // the first three become two and the fourth stays, which makes three; one pass doesn't
        // close longer runs fully.
        QTest::newRow("extra blank lines: four become three") << 2 << "a\n\n\n\nb" << "a\n\n\nb";
        QTest::newRow("extra blank lines with blanks") << 2 << "a\n  \n \nb" << "a\n\nb";
    }
    void cleanUpPasses()
    {
        QFETCH(int, pass);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The passes report success even when there is nothing to change, as the row with the
        // indented brace shows.
        if (pass == 0)
            QVERIFY(RemoveBlankLinesBeforeBrace(text));
        else if (pass == 1)
            QVERIFY(RemoveBlankLinesAfterOpenBrace(text));
        else
            QVERIFY(RemoveExtraBlankLines(text));
        QCOMPARE(text, expected);
    }

    void commentOutDefine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("expected");
        // The dashes fill the define up to 48 characters between the comment signs. "#define
        // CRC_MODULE_ENABLED" has 26 characters and gets 22 dashes; a define of 40 gets 8, and one
        // of 49 gets none.
        QTest::newRow("CRC") << "#define CRC_MODULE_ENABLED\n" << "CRC_MODULE_ENABLED" << true
                             << "/*#define CRC_MODULE_ENABLED----------------------*/\n";
        QTest::newRow("rest of the line stays") << "#define TMR_MODULE_ENABLED  /* x */" << "TMR_MODULE_ENABLED" << true
                                                << "/*#define TMR_MODULE_ENABLED----------------------*/  /* x */";
        QTest::newRow("40 characters get 8 dashes") << "#define " + QString(32, 'A') << QString(32, 'A') << true
                                                    << "/*#define " + QString(32, 'A') + "--------*/";
        QTest::newRow("48 or more get none") << "#define " + QString(41, 'B') << QString(41, 'B') << true
                                             << "/*#define " + QString(41, 'B') + "*/";
        QTest::newRow("absent") << "#define ADC_MODULE_ENABLED\n" << "CRC_MODULE_ENABLED" << false
                                << "#define ADC_MODULE_ENABLED\n";
        QTest::newRow("name is escaped") << "#define AXB\n" << "A.B" << false << "#define AXB\n";
    }
    void commentOutDefine()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(bool, found);
        QFETCH(QString, expected);
        QString alias = text;
        QCOMPARE(CommentOutDefine(text, name), found);
        QCOMPARE(text, expected);
        // CommentOutModuleDefine gives the same text, but succeeds for an absent name too, where
        // CommentOutDefine returns false.
        QVERIFY(CommentOutModuleDefine(alias, name));
        QCOMPARE(alias, expected);
    }

    void settleLeftoverSections_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("removed");
        // Rule of the test: tags starting with "k" keep their body; "kb" and "rb" take the blank lines.
        QTest::newRow("keep, single newline") << "a\n[#k]\nX\n[/#k]\n\nb\n" << "a\nX\n\nb\n" << QStringList();
        QTest::newRow("keep, blank lines taken") << "a\n[#kb]\nX\n[/#kb]\n\n\nb\n" << "a\nX\n\nb\n"
                                                 << QStringList();
        QTest::newRow("remove, blank lines stay") << "a\n[#r]\nX\n[/#r]\n\nb\n" << "a\n\nb\n" << QStringList({"X\n"});
        QTest::newRow("remove, blank lines taken") << "a\n[#rb]\nX\n[/#rb]\n\nb\n" << "a\nb\n"
                                                   << QStringList({"X\n"});
        // The tags inside a kept body are settled by the same rule afterwards. The r section goes
        // and is recorded, k2 keeps its line, and the braces around them stay.
        QTest::newRow("inner sections of a kept body")
            << "[#k]\n{\n[#r]\n  x();\n[/#r]\n[#k2]\n  y();\n[/#k2]\n}\n[/#k]\n" << "{\n  y();\n}\n"
            << QStringList({"  x();\n"});
        // Nothing inside a removed section is settled on its own. The recorded body still holds
        // the inner tag lines as written.
        QTest::newRow("a removed section takes its inner ones")
            << "[#r]\n[#k]\nX\n[/#k]\n[/#r]\nb\n" << "b\n" << QStringList({"[#k]\nX\n[/#k]\n"});
        QTest::newRow("partner-less tag lines go alone") << "[#r]\na\n  [/#k]  \nb\n" << "a\nb\n" << QStringList();
        // A closing tag without a line end still closes its section here. The line end before the
        // opening tag goes too, so "a" is left without one.
        QTest::newRow("closing tag on the last line") << "a\n[#r]\nX\n[/#r]" << "a" << QStringList({"X\n"});
        QTest::newRow("tag inside a line is not a tag line") << "x = a[#k];\n" << "x = a[#k];\n" << QStringList();
        // Opening and closing lines are paired one by one, so keep() between two sections of one
        // tag survives. ReplaceSection would treat the same text as one match.
        QTest::newRow("two sections of one tag stay two")
            << "[#r]\nA\n[/#r]\n  keep();\n[#r]\nB\n[/#r]\n" << "  keep();\n" << QStringList({"A\n", "B\n"});
        // The inner pair is counted while looking for the partner of the outer tag, so the section
        // ends at the second [/#r], and one body is recorded.
        QTest::newRow("a section of one tag inside another of that tag")
            << "[#r]\n[#r]\nA\n[/#r]\nB\n[/#r]\nc\n" << "c\n" << QStringList({"[#r]\nA\n[/#r]\nB\n"});
        QTest::newRow("a closing tag inside a line closes nothing")
            << "[#r]\nA\n[/#r]\nx = 1; [/#r]\nb\n" << "x = 1; [/#r]\nb\n" << QStringList({"A\n"});
    }
    void settleLeftoverSections()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(QStringList, removed);
        QStringList bodies;
        // The callback decides per tag name. A leading k keeps the body and a trailing b asks for
        // the blank lines, so "kb" does both and "r" neither.
        SettleLeftoverSections(text, [](const QString &tag) {
            LeftoverChoice c;
            c.keep = tag.startsWith('k');
            c.takeBlankLines = tag.endsWith('b');
            return c;
        }, &bodies);
        QCOMPARE(text, expected);
        QCOMPARE(bodies, removed);
    }

    void toLowerName()
    {
        // Section tags are written in lower case and matched by case, so an instance name has to
        // go through this before a tag is built from it.
        QCOMPARE(ToLowerName("I2C2") + " function", QString("i2c2 function"));
    }
};

// The class is declared in this source file, so the moc output has to be included here, after the
// class is complete.
FORGE_TEST_CLASS(TestTemplateText)
#include "tst_TemplateText.moc"
