/*
 * Copies the children of a design file's document element into flat token lists and can write one
 * such list back as XML. Load fetches the list for one element name from the table
 * TopLevelElements builds, Save replays it into a writer, and Entries picks name and value pairs
 * out of it for display. Save and Entries work on what the last Load kept, so before a Load they
 * have nothing to give.
 */
#include "DesignElementKeeper.h"

#include "chipdb/XmlDocumentFile.h"

#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

// With <Baud>9600</Baud> inside a top-level USART1 element, the list stored under USART1 is Start
// USART1, Start Baud, Text 9600, End, End.
QHash<QString, QList<DesignElementKeeper::Token>> DesignElementKeeper::TopLevelElements(const QString &path)
{
    QHash<QString, QList<Token>> elements;
    QByteArray bytes;
    if (!ReadCheckedXmlFile(path, &bytes).IsNone())
        return elements;
    QXmlStreamReader xml(bytes);
    QList<Token> tokens;
    QString name;
    int depth = 0;   // of the reader, the document element being 1
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 2) {
                tokens.clear();
                name = xml.name().toString();
            }
            if (depth >= 2)
                tokens.append({Token::Start, xml.name().toString(), xml.attributes(), QString()});
            break;
        case QXmlStreamReader::Characters:
            // Text made only of whitespace is dropped, so the indentation of the file is not kept;
            // comments fall to the default case and are lost too.
            if (depth >= 2 && !xml.isWhitespace())
                tokens.append({Token::Text, QString(), {}, xml.text().toString()});
            break;
        case QXmlStreamReader::EndElement:
            if (depth >= 2)
                tokens.append({Token::End, QString(), {}, QString()});
            // The first element of a name is the one kept.
            if (depth == 2 && !elements.contains(name))
                elements.insert(name, tokens);
            // Lowered only after the checks above, so that the closing tag of a top-level element
            // is still seen at depth 2 and completes its list.
            --depth;
            break;
        default:
            break;
        }
    }
    return elements;
}

void DesignElementKeeper::Load(const QString &path, const QString &name)
{
    // Every page keeps its own element of the same file: it is read once per opening.
    using Elements = QHash<QString, QList<Token>>;
    const Elements elements =
        XmlReadScope::Once<Elements>(QStringLiteral("top-level elements"), path, [&path]() { return TopLevelElements(path); });
    m_tokens = elements.value(name);
}

bool DesignElementKeeper::Save(QXmlStreamWriter *writer) const
{
    if (!writer)
        return false;
    // A list is stored only once its top-level element has closed, so starts and ends balance and
    // the writer returns to the level at which the caller had it.
    for (const Token &token : m_tokens) {
        switch (token.kind) {
        case Token::Start:
            writer->writeStartElement(token.name);
            writer->writeAttributes(token.attributes);
            break;
        case Token::Text:
            writer->writeCharacters(token.text);
            break;
        case Token::End:
            writer->writeEndElement();
            break;
        }
    }
    return true;
}

QList<QPair<QString, QString>> DesignElementKeeper::Entries() const
{
    QList<QPair<QString, QString>> entries;
    // Nesting is ignored: a start counts as a text element only when the next two tokens are its
    // text and its end. Empty elements and those whose first content is a child element are passed
    // over, though their children are still visited.
    for (int i = 0; i < m_tokens.size(); ++i) {
        const Token &token = m_tokens.at(i);
        if (token.kind != Token::Start)
            continue;
        if (token.name == QLatin1String("ModeSub") || token.name == QLatin1String("ParametersSub")) {
            entries.append({token.attributes.value(QLatin1String("name")).toString(),
                            token.attributes.value(QLatin1String("value")).toString()});
        } else if (i + 2 < m_tokens.size() && m_tokens.at(i + 1).kind == Token::Text
                   && m_tokens.at(i + 2).kind == Token::End) {
            entries.append({token.name, m_tokens.at(i + 1).text});   // a text element
        }
    }
    return entries;
}
