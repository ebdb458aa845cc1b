#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The (name, value) entries of a page's element in a design file: the first child of the
// document element tagged with the page's name, its Mode children's children as mode entries
// and its Parameters children's children as parameter entries, in file order. The peripheral
// and middleware pages read their elements with it.
class PageElementReader
{
public:
    using Entries = QList<QPair<QString, QString>>;

    // Appends to the lists. False when the file cannot be read or is not well-formed (lists
    // unchanged); true otherwise, also when the file has no element of that name.
    static bool Read(const QString &designFile, const QString &elementName, Entries *modeEntries,
                     Entries *parameterEntries);
};
