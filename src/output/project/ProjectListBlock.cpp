/*
 * Turns a list block's text into separate lines and back again. Lines splits the body,
 * DropContaining and Append edit that list in place, and Ordered or Once joins it into text. No
 * state is kept between calls, so the caller carries the list along. Filters belong before Append,
 * as a later one would also take out matching entries just added.
 */
#include "ProjectListBlock.h"

#include <QSet>

namespace ProjectListBlock {

QStringList Lines(const QString &body)
{
    QStringList lines;
    for (const QString &line : body.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << line;
    return lines;
}

void DropContaining(QStringList &lines, const QStringList &parts)
{
    // Runs from the end so that a removal shifts no line still to be looked at.
    for (int i = lines.size() - 1; i >= 0; --i) {
        const QString trimmed = lines.at(i).trimmed();
        for (const QString &part : parts) {
            if (trimmed.contains(part)) {
                lines.removeAt(i);
                // Index i now names another line, so a second matching part must not remove again.
                break;
            }
        }
    }
}

void Append(QStringList &lines, const QStringList &entries)
{
    // Both sides are compared trimmed, so a kept line that differs only in its indentation gives
    // way to the writer's form.
    QSet<QString> added;
    for (const QString &entry : entries)
        added.insert(entry.trimmed());
    for (int i = lines.size() - 1; i >= 0; --i)
        if (added.contains(lines.at(i).trimmed()))
            lines.removeAt(i);
    lines += entries;
}

QStringList DriverAndGeneratedParts(const QStringList &allDriverModules, const QStringList &generatedFileNames)
{
    // The leading "/" ties a part to the start of a file name: "/rtc.c" does not hit
    // "src/fb_rtc.c".
    QStringList parts;
    for (const QString &module : allDriverModules)
        parts << QLatin1Char('/') + module + QStringLiteral(".c");
    for (const QString &name : generatedFileNames)
        parts << QLatin1Char('/') + name;
    return parts;
}

QString Ordered(const QStringList &lines, const QList<OrderStep> &steps)
{
    QString block;
    auto add = [&block](const QString &line) {
        if (!block.contains(line))
            block += line + QLatin1Char('\n');
    };
    // The first step that picks a line settles its place; later steps that pick it again add
    // nothing.
    for (const OrderStep &step : steps) {
        if (step.kind == OrderStep::Fixed) {
            add(step.text);
            continue;
        }
        for (const QString &line : lines) {
            const bool picked = step.kind == OrderStep::Every
                                || (step.kind == OrderStep::EveryStartingWith && line.startsWith(step.text))
                                || (step.kind != OrderStep::EveryStartingWith && line.contains(step.text));
            if (!picked)
                continue;
            add(line);
            // Ends the step at the first match even when the block held that line already.
            if (step.kind == OrderStep::FirstContaining)
                break;
        }
    }
    return block;
}

QString Once(const QStringList &lines)
{
    return Ordered(lines, {{OrderStep::Every, QString()}});
}

QString ProjectPath(const QString &relativePath, bool middleware)
{
    // Backslashes go first because the tests below look for "/": "..\..\middlewares\a.c" becomes
    // "middlewares/a.c", and "../src/main.c" becomes "project/src/main.c".
    QString path = relativePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.contains(QLatin1String("../../")))
        path.remove(QStringLiteral("../../"));
    else if (!middleware && path.contains(QLatin1String("../src")))
        path.replace(QStringLiteral("../src"), QStringLiteral("project/src"));
    return path;
}

QString RootIncludePath(const QString &path)
{
    QString root = path;
    if (root.contains(QLatin1String("../../")))
        root.remove(QStringLiteral("../../"));
    return root;
}

} // namespace ProjectListBlock
