// User-code carry-over (MergeUserCode) and the leftover-section clean-up (SettleLeftoverSections) at
// 10, 100 and 1000 regions, the file growing with its regions (about 1 KB each, 1 MB at 1000).
// Baseline: one pass over the same text, reading every character once. With work that grows with
// the text alone, the ratio stays flat as the file grows.

#include "BenchTable.h"
#include "app/ProgramStart.h"
#include "text/TemplateText.h"
#include "text/UserCodeMerge.h"

#include <QCoreApplication>

namespace {

volatile int sink = 0;

// The pass every text operation makes at least: each character looked at once.
void onePass(const QString &text)
{
    int lines = 0;
    const QChar *c = text.constData();
    for (const QChar *end = c + text.size(); c != end; ++c)
        lines += *c == QLatin1Char('\n');
    sink = sink + lines;
}

QString padding(int lines, const QString &line)
{
    QString text;
    for (int i = 0; i < lines; ++i)
        text += line;
    return text;
}

// An old generated file of n functions, each with a region holding about 400 bytes of user code among
// about 600 bytes of generated code, and the template it is generated again from.
void makeFiles(int n, QString *oldText, QString *newText)
{
    const QString generated = padding(10, QStringLiteral("  gpio_init_struct.gpio_pins = GPIO_PINS_0; /* set */\n"));
    const QString user = padding(8, QStringLiteral("  counter += $1; /* \\1 user line */\t\n"));
    oldText->clear();
    newText->clear();
    for (int i = 0; i < n; ++i) {
        const QString name = QStringLiteral("usart%1_init 0").arg(i);
        const QString head = QStringLiteral("void usart%1_init(void)\n{\n").arg(i) + generated;
        const QString begin = QStringLiteral("  /* add user code begin ") + name + QStringLiteral(" */\n");
        const QString end = QStringLiteral("  /* add user code end ") + name + QStringLiteral(" */\n}\n\n");
        *oldText += head + begin + user + end;
        *newText += head + begin + QStringLiteral("\n") + end;
    }
}

// A written file of n sections, every other one kept, each with an inner section that recurs in all
// of them and a user-code region.
QString makeSections(int n)
{
    const QString generated = padding(10, QStringLiteral("  gpio_init_struct.gpio_pins = GPIO_PINS_0; /* set */\n"));
    QString text;
    for (int i = 0; i < n; ++i) {
        const QString tag = QStringLiteral("[#%1 usart%2 function]\n").arg(i % 2 ? "keep" : "drop").arg(i);
        text += tag + QStringLiteral("void usart%1_init(void)\n{\n").arg(i) + generated
                + QStringLiteral("[#interrupt remarks]\n  /* remark */\n[/#interrupt remarks]\n")
                + QStringLiteral("  /* add user code begin usart%1_init 0 */\n\n").arg(i)
                + QStringLiteral("  /* add user code end usart%1_init 0 */\n}\n").arg(i)
                + QString(tag).insert(1, QLatin1Char('/')) + QStringLiteral("\n");
    }
    return text;
}

LeftoverChoice keepOdd(const QString &tag)
{
    LeftoverChoice c;
    c.keep = tag.startsWith(QLatin1String("keep"));
    c.takeBlankLines = true;
    return c;
}

QString sizeText(int count, const char *what, int chars)
{
    return QStringLiteral("%1 %2, %3 KB").arg(count, 4).arg(QLatin1String(what)).arg(chars / 1024, 4);
}

} // namespace

int main(int argc, char **argv)
{
    // The heap as the program has it.
    ProgramStart::PrepareHeap();
    QCoreApplication app(argc, argv);
    const int counts[] = {10, 100, 1000};

    bench::Header("User-code carry-over: old file and template growing with their regions", "case", "one pass");
    for (int n : counts) {
        QString oldText, newText;
        makeFiles(n, &oldText, &newText);
        const int runs = n >= 1000 ? 20 : 200;
        const double merge = bench::BestMs(runs, [&] {
            QString text = newText;
            MergeUserCode(oldText, text);
            sink = sink + text.size();
        });
        const double pass = bench::BestMs(runs, [&] {
            onePass(oldText);
            onePass(newText);
        });
        bench::Row(sizeText(n, "regions", oldText.size()), merge, pass);
    }

    bench::Header("Leftover-section clean-up: a written file growing with its sections", "case", "one pass");
    for (int n : counts) {
        const QString text = makeSections(n);
        const int runs = n >= 1000 ? 20 : 200;
        const double settle = bench::BestMs(runs, [&] {
            QString copy = text;
            SettleLeftoverSections(copy, keepOdd);
            sink = sink + copy.size();
        });
        const double pass = bench::BestMs(runs, [&] { onePass(text); });
        bench::Row(sizeText(n, "sections", text.size()), settle, pass);
    }
    return 0;
}
