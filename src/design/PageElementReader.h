#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The (name, value) entries of a page's element in a design file: the first child of the
// document element tagged with the page's name, its Mode children's children as mode entries
// and its Parameters children's children as parameter entries, in file order. The peripheral
// and middleware pages read their elements with it.
// One (name, value) pair of a page's element.
using DesignNameValue = QPair<QString, QString>;

class PageElementReader
{
public:
    using Entries = QList<DesignNameValue>;

    // Appends to the lists. False when the file cannot be read or is not well-formed (lists
    // unchanged); true otherwise, also when the file has no element of that name.
    static bool Read(const QString &designFile, const QString &elementName, Entries *modeEntries,
                     Entries *parameterEntries);

    // The rows of one table inside the page's element: every child of the first element named
    // `elementName` whose tag is `tableKey`, in order, each ParametersGroup of it one row of
    // (name, value) pairs, whatever the pairs' tags. Empty for a file that cannot be read or
    // parsed.
    static QList<Entries> ReadTableRows(const QString &designFile, const QString &elementName,
                                        const QString &tableKey);
};
