/*
 * Checks the LWIP settings page against lwIP itself and against the rules that tie its options
 * together. LwipModel builds the page's model from the shipped XML, and the tests read parameters
 * back from it by name, some after an edit or after another page's parameter list is handed in.
 * For the comparison of defaults, LwipHeaders gathers the #define bodies of the installed headers
 * as text, and its nested Parser reduces such a text to a number. Names inside an expression are
 * looked up on the page first and in the headers second, so a derived default is worked out from
 * the page's own values. Load must run before Has, Default or Evaluate can find a name.
 */
#include "TestRegistry.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/ValueHelpers.h"
#include "pages/middleware/Mid_ParamSettingConfiguration.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

namespace {

const QString LwipRoot = QStringLiteral("/usr/include/lwip");

// Returns a fresh model for each call, owned by the caller, so an edit made in one test cannot
// reach another.
std::unique_ptr<Mid_ParamSettingConfiguration> LwipModel(bool underRtos)
{
    // The shipped page of a series with an Ethernet MAC.
    const XmlElementNode tree = ChipDatabaseReader::LoadIPFile(
        FORGE_TEST_DATA_DIR "/../../resources/VN48DB/device/VN48C539/Peripherals/LWIP-V1.xml");
    std::unique_ptr<Mid_ParamSettingConfiguration> model(
        new Mid_ParamSettingConfiguration("VN48C539", QString(), "LWIP", tree));
    QList<RefParameter> params;
    // Parameters without a mode are left out of the model, so the tests neither see nor count
    // them.
    for (const RefParameter &parameter : ChipDatabaseReader::ParseModeRefParameters("LWIP", tree))
        if (!parameter.Mode.isEmpty())
            params.append(parameter);
    model->SetParamList(params);
    model->SetTabNameList(ChipDatabaseReader::ParseParameterTabNames(tree));
    // This semaphore is the one difference between the two kinds of model: with it WITH_RTOS comes
    // out as 1 and NO_SYS as 0, without it the other way round.
    if (underRtos)
        model->EnableSemaphore(QString("FREERTOS_MID_USED"));
    model->SetModeValue("LWIP", "LWIP");
    return model;
}

// Edits a parameter by name, passing its present value type back unchanged. HandleTimeout is
// called directly rather than left to an event loop, so dependent parameters can be read as soon
// as this returns.
void Change(Mid_ParamSettingConfiguration *model, const QString &name, const QString &value)
{
    model->ParamModefySlot(name, value, CURRENTVALUETYPE(model->GetParamByName(name).CurrentValueType), true, true);
    model->HandleTimeout();
}

// The defines of lwIP's installed headers, as lwIP's own build would see them without a
// lwipopts.h: the option headers first, then every other header for the constants they use.
class LwipHeaders
{
public:
    // Fills m_defines from the header files and returns false at the first one that cannot be
    // opened. Preprocessor conditions are not evaluated: the defines of each branch are collected
    // in the order they stand. Bodies are appended, so a second call would add them all again.
    bool Load()
    {
        const QStringList optionHeaders = {"lwip/opt.h", "netif/ppp/ppp_opts.h", "lwip/apps/httpd_opts.h",
                                           "lwip/apps/snmp_opts.h", "lwip/apps/sntp_opts.h", "lwip/apps/smtp_opts.h",
                                           "lwip/apps/mdns_opts.h", "lwip/apps/tftp_opts.h"};
        QStringList files;
        // Reading order matters, because the first body found for a name is normally its default.
        // Putting the option headers in front keeps a define elsewhere from taking that place.
        for (const QString &header : optionHeaders)
            files << LwipRoot + "/" + header;
        QDirIterator it(LwipRoot, {"*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // The iterator's paths start with LwipRoot just as the entries above do, so a plain
            // string comparison is enough to keep an option header from being read twice.
            const QString path = it.next();
            // Debian's own lwipopts.h is a configuration, not lwIP's defaults.
            if (!files.contains(path) && !path.endsWith("/lwipopts.h"))
                files << path;
        }
        // Captures the macro name and the rest of its line. A parameter list that touches the name
        // becomes part of it, so a function-like macro is stored under a key such as "F(x)" and a
        // lookup of "F" does not find it. A body continued over several lines is kept up to the
        // end of its first line.
        static const QRegularExpression define(
            "^[ \\t]*#[ \\t]*define[ \\t]+([A-Za-z_][A-Za-z0-9_]*(?:\\([^)]*\\))?)[ \\t]*([^\\n]*)",
            QRegularExpression::MultilineOption);
        for (const QString &path : files) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                return false;
            const QString text = QString::fromLatin1(file.readAll());
            auto matches = define.globalMatch(text);
            while (matches.hasNext()) {
                const auto m = matches.next();
                QString body = m.captured(2);
                body.remove(QRegularExpression("/\\*.*$"));
                // Repeated defines are all kept. A name set to 1 under #if and to 0 under #else
                // ends up as {"1", "0"}, and Default picks by index.
                m_defines[m.captured(1)].append(body.trimmed());
            }
            // Enumeration constants with a value, such as the IANA port numbers.
            static const QRegularExpression enumerator("^[ \\t]*([A-Z][A-Z0-9_]*)[ \\t]*=[ \\t]*(0x[0-9A-Fa-f]+|[0-9]+)[ \\t]*,?",
                                                       QRegularExpression::MultilineOption);
            auto constants = enumerator.globalMatch(text);
            while (constants.hasNext()) {
                const auto m = constants.next();
                // An enumerator is added when no entry of that name exists yet, so it cannot
                // displace a define already read.
                if (!m_defines.contains(m.captured(1)))
                    m_defines[m.captured(1)].append(m.captured(2));
            }
        }
        return true;
    }

    // Also true for a macro defined with an empty body.
    bool Has(const QString &name) const { return m_defines.contains(name); }

    // The define lwIP takes by default; a few stand in a branch lwIP leaves by default (VLAN
    // hooks, IPv6, NO_SYS_NO_TIMERS), where the next define is the one that counts.
    QString Default(const QString &name) const
    {
        // The numbers are indexes into the list of bodies, so 1 means the second define met. Names
        // not listed here use index 0. An unknown name or an index past the end yields an empty
        // string, which Evaluate rejects.
        static const QHash<QString, int> branch = {{"PBUF_LINK_HLEN", 1}, {"LWIP_TIMERS", 1}, {"PBUF_IP_HLEN", 1}};
        return m_defines.value(name).value(branch.value(name, 0));
    }

    // A C constant expression over the page's values (an option the page has) and lwIP's
    // constants; false where it does not reduce to a number.
    bool Evaluate(const QString &text, const std::function<QString(const QString &)> &pageValue, qint64 *out,
                  int depth = 0) const
    {
        // The initialisers are positional and must follow the order of Parser's fields. *out is
        // written even on failure, so callers must look at the result first. Leftover tokens count
        // as failure: "1 2" yields 1 but stops at token 1 of 2.
        Parser parser{this, pageValue, Tokens(text), 0, true, depth};
        *out = parser.Conditional();
        return parser.ok && parser.pos == parser.tokens.size();
    }

private:
    static QStringList Tokens(const QString &text)
    {
        // The order of the alternatives matters. Hexadecimal stands before decimal, or "0x10"
        // would split into "0" and "x10", and two-character operators stand before the
        // single-character fallback. A shift stays one token that no grammar level takes, so an
        // expression containing one does not reduce to a number.
        static const QRegularExpression token(
            "\"(?:[^\"\\\\]|\\\\.)*\"|0[xX][0-9A-Fa-f]+[uUlL]*|[0-9]+[uUlL]*|[A-Za-z_][A-Za-z0-9_]*|&&|\\|\\||==|!=|<=|>=|<<|>>|\\S");
        QStringList out;
        auto it = token.globalMatch(text);
        while (it.hasNext())
            out << it.next().captured(0);
        return out;
    }

    // A recursive descent parser with one method per precedence level, from Conditional, which
    // binds loosest, down to Primary. Each level leaves pos at the first token it did not use. An
    // error clears ok and parsing carries on, so a returned value means something only while ok is
    // still true.
    struct Parser {
        const LwipHeaders *headers;
        std::function<QString(const QString &)> pageValue;
        QStringList tokens;
        int pos;
        bool ok;
        int depth;

        // Past the end this gives an empty string, which matches no operator, so the loops below
        // stop by themselves.
        QString Peek() const { return tokens.value(pos); }
        bool Take(const QString &t)
        {
            if (Peek() != t)
                return false;
            ++pos;
            return true;
        }
        void Expect(const QString &t)
        {
            if (!Take(t))
                ok = false;
        }
        // Both branches are parsed and evaluated because pos has to move past them. A branch that
        // does not reduce therefore fails the whole expression, even when the condition selects
        // the other one.
        qint64 Conditional()
        {
            const qint64 c = Or();
            if (!Take("?"))
                return c;
            const qint64 a = Conditional();
            Expect(":");
            const qint64 b = Conditional();
            return c ? a : b;
        }
        qint64 Or()
        {
            qint64 v = And();
            // The call stands on the left of || on purpose: it must run to consume its tokens even
            // when v already decides the result. With the operands swapped, "1 || 0" would leave
            // the 0 unread and Evaluate would fail.
            while (Take("||"))
                v = (And() != 0) || v != 0;
            return v;
        }
        qint64 And()
        {
            qint64 v = BitOr();
            // As in Or, the operand is parsed before v is looked at, so short-circuiting cannot
            // skip its tokens.
            while (Take("&&"))
                v = (BitOr() != 0) && v != 0;
            return v;
        }
        qint64 BitOr()
        {
            qint64 v = BitAnd();
            while (Take("|"))
                v |= BitAnd();
            return v;
        }
        qint64 BitAnd()
        {
            qint64 v = Equality();
            while (Take("&"))
                v &= Equality();
            return v;
        }
        qint64 Equality()
        {
            qint64 v = Relation();
            for (;;) {
                if (Take("=="))
                    v = v == Relation();
                else if (Take("!="))
                    v = v != Relation();
                else
                    return v;
            }
        }
        qint64 Relation()
        {
            // Tokens are compared whole, so testing "<" before "<=" is harmless.
            qint64 v = Sum();
            for (;;) {
                if (Take("<"))
                    v = v < Sum();
                else if (Take(">"))
                    v = v > Sum();
                else if (Take("<="))
                    v = v <= Sum();
                else if (Take(">="))
                    v = v >= Sum();
                else
                    return v;
            }
        }
        qint64 Sum()
        {
            // The loop makes equal operators group from the left: 10 - 3 - 2 gives 5, not 9.
            qint64 v = Product();
            for (;;) {
                if (Take("+"))
                    v += Product();
                else if (Take("-"))
                    v -= Product();
                else
                    return v;
            }
        }
        qint64 Product()
        {
            qint64 v = Unary();
            for (;;) {
                if (Take("*")) {
                    v *= Unary();
                } else if (Take("/") || Take("%")) {
                    // The operator just taken is at pos - 1, and it must be read before Unary
                    // moves pos on.
                    const bool quotient = tokens.value(pos - 1) == "/";
                    const qint64 d = Unary();
                    // A zero divisor makes the expression fail instead of dividing by zero in the
                    // test itself.
                    if (d == 0) {
                        ok = false;
                        return 0;
                    }
                    v = quotient ? v / d : v % d;
                } else {
                    return v;
                }
            }
        }
        qint64 Unary()
        {
            if (Take("!"))
                return !Unary();
            if (Take("-"))
                return -Unary();
            // Values are held in 64 bits, so the complement is cut to the 32 bits of the target:
            // ~0 gives 4294967295, not -1.
            if (Take("~"))
                return ~Unary() & 0xFFFFFFFFll;
            return Primary();
        }
        qint64 Primary()
        {
            const QString t = Peek();
            ++pos;
            if (t == "(") {
                const qint64 v = Conditional();
                Expect(")");
                return v;
            }
            // A missing operand and a string literal have no numeric value. The defaults test then
            // falls back to comparing the texts.
            if (t.isEmpty() || t.startsWith('"')) {
                ok = false;
                return 0;
            }
            if (t.at(0).isDigit()) {
                QString digits = t;
                // Integer suffixes must go before the conversion, which would reject them:
                // "1024UL" becomes "1024".
                digits.remove(QRegularExpression("[uUlL]+$"));
                bool good = false;
                const qint64 v = digits.startsWith("0x", Qt::CaseInsensitive) ? digits.mid(2).toLongLong(&good, 16)
                                                                               : digits.toLongLong(&good, 10);
                ok = ok && good;
                return v;
            }
            if (t == "sizeof")
                return SizeOf();
            // These are function-like macros, stored under a key with their parameters, so Name
            // would not find them and they are computed here.
            if (t == "LWIP_MIN" || t == "LWIP_MAX") {
                Expect("(");
                const qint64 a = Conditional();
                Expect(",");
                const qint64 b = Conditional();
                Expect(")");
                return t == "LWIP_MIN" ? qMin(a, b) : qMax(a, b);
            }
            if (t == "LWIP_MEM_ALIGN_SIZE") {
                Expect("(");
                const qint64 size = Conditional();
                Expect(")");
                const qint64 align = Name("MEM_ALIGNMENT");
                // Rounds up to a multiple of align, which must be a power of two for the mask to
                // work. With align 4, size 13 becomes 16 & ~3 = 16, and 12 becomes 15 & ~3 = 12.
                return (size + align - 1) & ~(align - 1);
            }
            return Name(t);
        }
        // The target is a 32-bit controller: u32_t and pointers take 4 bytes; a string constant
        // its characters and the terminating zero.
        qint64 SizeOf()
        {
            Expect("(");
            const QString t = Peek();
            ++pos;
            qint64 size = 0;
            if (t == "u32_t") {
                size = 4;
                // An optional star is skipped, since a pointer has the same size as u32_t here.
                Take("*");
            } else {
                QString text = headers->Default(t).trimmed();
                if (!(text.startsWith('"') && text.endsWith('"')))
                    ok = false;
                // The quotes are still part of the text: "abc" has 5 characters with them, less 2,
                // plus 1 for the terminating zero, gives 4.
                size = text.size() - 2 + 1;
            }
            Expect(")");
            return size;
        }
        qint64 Name(const QString &name)
        {
            // A null string means that the page has no such option, and the headers are asked
            // instead. A page value that is not a number fails the expression rather than falling
            // back to lwIP's default.
            const QString value = pageValue(name);
            if (!value.isNull()) {
                bool good = false;
                const quint32 v = TextToUInt(&good, value.trimmed());
                ok = ok && good;
                return v;
            }
            // INT_MAX comes from the C library, not from lwIP's headers, so it is supplied here.
            if (name == "INT_MAX")
                return 2147483647;
            qint64 v = 0;
            // The name's default is evaluated by a new Parser one level deeper. The depth limit
            // ends the recursion for a define that leads back to itself, such as X defined as X.
            if (depth > 16 || !headers->Has(name) || !headers->Evaluate(headers->Default(name), pageValue, &v, depth + 1))
                ok = false;
            return v;
        }
    };

    // Macro or enumerator name to its bodies, in the order they were read.
    QHash<QString, QStringList> m_defines;
};

} // namespace

// The LWIP page as lwIP sees it: at the page's defaults every option holds lwIP's own default,
// and the rules follow the options they derive from within the master check.
class TestLwipPage : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAreLwipsOwn()
    {
        // Without the headers there is nothing to compare with, so the test is skipped rather than
        // failed.
        if (!QFile::exists(LwipRoot + "/lwip/opt.h"))
            QSKIP("lwIP's headers (liblwip-dev) are not installed");
        LwipHeaders headers;
        QVERIFY(headers.Load());
        qint64 major = 0, minor = 0, revision = 0;
        // Returns null for each name, so the version is resolved from the headers alone.
        const auto none = [](const QString &) { return QString(); };
        QVERIFY(headers.Evaluate("LWIP_VERSION_MAJOR", none, &major));
        QVERIFY(headers.Evaluate("LWIP_VERSION_MINOR", none, &minor));
        QVERIFY(headers.Evaluate("LWIP_VERSION_REVISION", none, &revision));
        // The comparison holds for this release's defaults. Other installed headers stop the test
        // here instead of producing a list of differences.
        QCOMPARE(QString("%1.%2.%3").arg(major).arg(minor).arg(revision), QString("2.1.3"));

        // lwIP's defaults assume an operating system.
        auto model = LwipModel(true);
        const QList<RefParameter> list = model->GetParamList();
        // Guards against a description that loads almost empty, for which the loop below would
        // have little to check.
        QVERIFY(list.size() > 450);
        // An empty Name marks a parameter the page does not have. It is turned into a null string,
        // the sign for Name to go on to the headers.
        const auto pageValue = [&model](const QString &name) {
            const RefParameter p = model->GetParamByName(name);
            return p.Name.isEmpty() ? QString() : p.CurrentValue;
        };
        // The page's own parameters; lwIP's build settles these without a define of its own.
        const QStringList notInLwip = {"IP_ADDRESS", "NETMASK_ADDRESS", "GATEWAY_ADDRESS", "WITH_RTOS",
                                       "CHECKSUM_BY_HARDWARE", "LWIP_RAM_HEAP_POINTER",
                                       "LWIP_DISABLE_TCP_SANITY_CHECKS", "LWIP_DISABLE_MEMP_SANITY_CHECKS",
                                       "HTTPD_USE_CUSTOM_FSDATA", "LWIP_HTTPD", "LWIP_SNTP", "LWIP_SMTP", "LWIP_MDNS",
                                       "LWIP_TFTP"};
        QStringList missing;
        QStringList differing;
        QStringList expectedMissing = notInLwip;
        expectedMissing.sort();
        for (const RefParameter &p : list) {
            QVERIFY2(!p.CurrentValue.isEmpty(), qPrintable(p.Name + " has no value"));
            QVERIFY2(model->IsParamValid(p), qPrintable(p.Name + " = " + p.CurrentValue + " is not valid"));
            if (!headers.Has(p.Name)) {
                missing << p.Name;
                continue;
            }
            // The page rounds the send queue's quotient where lwIP truncates it.
            if (p.Name == "TCP_SND_QUEUELEN") {
                // With lwIP's defaults of 1072 for TCP_SND_BUF and 536 for TCP_MSS, the quotient
                // is (4 * 1072 + 535) / 536 = 4823 / 536, just under 9: truncated it is 8, rounded
                // 9.
                QCOMPARE(p.CurrentValue, QString("9"));
                continue;
            }
            const QString header = headers.Default(p.Name);
            bool number = false;
            const quint32 value = TextToUInt(&number, p.CurrentValue);
            qint64 expected = 0;
            // Compared as numbers when both sides reduce to one, so a page value of 4 matches a
            // header's "(2 + 2)". Otherwise the texts must be equal.
            if (number && headers.Evaluate(header, pageValue, &expected)) {
                // The page value is widened to qint64, so a negative lwIP result shows up as a
                // difference instead of wrapping round to a large unsigned number.
                if (qint64(value) != expected)
                    differing << QString("%1: page %2, lwIP %3 (%4)").arg(p.Name, p.CurrentValue).arg(expected).arg(header);
            } else if (p.CurrentValue.trimmed() != header) {
                differing << QString("%1: page %2, lwIP %3").arg(p.Name, p.CurrentValue, header);
            }
        }
        // Differences are gathered over the whole list, so one failing run names them all.
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join("; ")));
        missing.sort();
        // The match must be exact in both directions: an unlisted option the headers lack fails,
        // and so does a listed one they do define.
        QVERIFY2(missing == expectedMissing, qPrintable(missing.join(", ")));
    }

    void theSystemFollowsFreeRtos_data()
    {
        // The column names must match the strings used in QFETCH and QTEST below.
        QTest::addColumn<bool>("underRtos");
        QTest::addColumn<QString>("withRtos");
        QTest::addColumn<QString>("noSys");
        QTest::newRow("with FreeRTOS") << true << "1" << "0";
        QTest::newRow("bare metal") << false << "0" << "1";
    }
    void theSystemFollowsFreeRtos()
    {
        QFETCH(bool, underRtos);
        auto model = LwipModel(underRtos);
        QTEST(model->GetParamByName("WITH_RTOS").CurrentValue, "withRtos");
        QTEST(model->GetParamByName("NO_SYS").CurrentValue, "noSys");
    }

    // A larger send buffer lifts the queue's minimum past its value: the queue takes the new
    // default in the same check.
    void sendQueueFollowsTheBuffer()
    {
        auto model = LwipModel(true);
        QCOMPARE(model->GetParamByName("TCP_SND_QUEUELEN").CurrentValue, QString("9"));
        // 4288 is eight segments of 536. The queue's minimum becomes 16, above the old 9, and the
        // new default is (4 * 4288 + 535) / 536 = 17687 / 536, just under 33 and rounded to it.
        // The low-water mark's maximum is one less than the queue.
        Change(model.get(), "TCP_SND_BUF", "4288");
        const RefParameter queue = model->GetParamByName("TCP_SND_QUEUELEN");
        QCOMPARE(queue.Min, QString("16"));
        QCOMPARE(queue.CurrentValue, QString("33"));
        QCOMPARE(model->GetParamByName("TCP_SNDQUEUELOWAT").Max, QString("32"));
    }

    void checksumFollowsTheEmacPage()
    {
        auto model = LwipModel(true);
        QCOMPARE(model->GetParamByName("CHECKSUM_BY_HARDWARE").CurrentValue, QString("0"));
        RefParameter checksum;
        checksum.Name = "Hardware_Checksum";
        checksum.CurrentValue = "TRUE";
        model->SetOtherIPParamList({checksum});
        QCOMPARE(model->GetParamByName("CHECKSUM_BY_HARDWARE").CurrentValue, QString("1"));
        // Another peripheral page relays its list later: the offload stays.
        RefParameter speed;
        speed.Name = "BaudRate";
        speed.CurrentValue = "115200";
        // This list does not carry Hardware_Checksum. Its absence must not be taken as FALSE; the
        // offload is cleared by the explicit FALSE further down.
        model->SetOtherIPParamList({speed});
        QCOMPARE(model->GetParamByName("CHECKSUM_BY_HARDWARE").CurrentValue, QString("1"));
        checksum.CurrentValue = "FALSE";
        model->SetOtherIPParamList({checksum});
        QCOMPARE(model->GetParamByName("CHECKSUM_BY_HARDWARE").CurrentValue, QString("0"));
    }

    // The FREERTOS page's list bounds the thread stacks and priorities the description leaves open.
    void threadsWithinFreeRtos()
    {
        auto model = LwipModel(true);
        // No upper bound exists until the FreeRTOS list arrives, so the 15 checked at the end must
        // come from that list.
        QCOMPARE(model->GetParamByName("TCPIP_THREAD_PRIO").Max, QString());
        RefParameter stack, heap, priorities;
        stack.Name = "configMINIMAL_STACK_SIZE";
        stack.CurrentValue = "128";
        heap.Name = "TOTAL_HEAP_SIZE";
        heap.CurrentValue = "15360";
        priorities.Name = "configMAX_PRIORITIES";
        priorities.CurrentValue = "16";
        // The smallest stack, 128, becomes the minimum. FreeRTOS counts stack depth in words, 4
        // bytes each on this target, so a heap of 15360 bytes bounds it at 15360 / 4 = 3840.
        // Priorities run from 0 to configMAX_PRIORITIES - 1, hence 15 for 16.
        model->SetOtherMidParamList({stack, heap, priorities});
        const RefParameter tcpip = model->GetParamByName("TCPIP_THREAD_STACKSIZE");
        QCOMPARE(tcpip.Min, QString("128"));
        QCOMPARE(tcpip.Max, QString("3840"));
        QCOMPARE(model->GetParamByName("TCPIP_THREAD_PRIO").Max, QString("15"));
    }
};

// The moc include after this is needed because the Q_OBJECT class is declared in a .cpp file, and
// it must come after the class definition.
FORGE_TEST_CLASS(TestLwipPage)
#include "tst_LwipPage.moc"
