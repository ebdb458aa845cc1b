#include "DesignElementKeeper.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

void DesignElementKeeper::Load(const QString &path, const QString &name)
{
    m_tokens.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    QList<Token> tokens;
    int depth = 0;      // of the reader, the document element being 1
    int keptDepth = 0;  // depth of the kept element while inside it
    bool done = false;
    while (!xml.atEnd() && !done) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (keptDepth == 0 && depth == 2 && xml.name() == name)
                keptDepth = depth;
            if (keptDepth > 0)
                tokens.append({Token::Start, xml.name().toString(), xml.attributes(), QString()});
            break;
        case QXmlStreamReader::Characters:
            if (keptDepth > 0 && !xml.isWhitespace())
                tokens.append({Token::Text, QString(), {}, xml.text().toString()});
            break;
        case QXmlStreamReader::EndElement:
            if (keptDepth > 0) {
                tokens.append({Token::End, QString(), {}, QString()});
                done = depth == keptDepth;
            }
            --depth;
            break;
        default:
            break;
        }
    }
    // A file cut off inside the element keeps nothing of it.
    if (done && !xml.hasError())
        m_tokens = tokens;
}

bool DesignElementKeeper::Save(QXmlStreamWriter *writer) const
{
    if (!writer)
        return false;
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
