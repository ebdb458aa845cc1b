#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QXmlStreamAttributes>

class QXmlStreamWriter;

// A page whose editor is not part of the program keeps its element of an opened design file
// as it was read and writes it back on save, so a design that passes through this version
// loses none of its settings.
class DesignElementKeeper
{
public:
    // Keeps the first child of the document element named `name`; nothing when the file has
    // none or cannot be read. Always replaces what was kept before.
    void Load(const QString &path, const QString &name);
    // Writes the kept element; nothing when none is kept. False only for a null writer.
    bool Save(QXmlStreamWriter *writer) const;
    bool IsEmpty() const { return m_tokens.isEmpty(); }
    void Clear() { m_tokens.clear(); }
    // For display: name and value of the kept ModeSub and ParametersSub entries and of its
    // text elements, in file order.
    QList<QPair<QString, QString>> Entries() const;

private:
    struct Token {
        enum Kind { Start, Text, End } kind;
        QString name;
        QXmlStreamAttributes attributes;
        QString text;
    };
    // Each child of the document element, the first of every name, as tokens. Nothing from a
    // file the XML readers refuse; an element cut off by the end of the file is not complete
    // and not kept.
    static QHash<QString, QList<Token>> TopLevelElements(const QString &path);
    QList<Token> m_tokens;
};
