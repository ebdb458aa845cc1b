#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// Reads and parses a whole XML file (no namespace processing). False, with `doc` unchanged,
// when the file cannot be opened or is not well-formed.
bool LoadXmlDocument(const QString &path, QDomDocument *doc);

// The same, keeping the text of leaf elements exactly, blanks-only text included (a setting
// of one space stays one space). Line-breaking blanks beside child elements and comments
// (indentation) are dropped as the plain reader drops them, so a document written back is
// formatted as before.
bool LoadXmlDocumentKeepingLeafText(const QString &path, QDomDocument *doc);

// True when every character of `text` may stand in an XML 1.0 document. Control characters
// other than tab, line feed and carriage return, U+FFFE, U+FFFF and unpaired surrogates may not,
// not even as character references.
bool CanXmlCarry(const QString &text);

// First child element of `parent` whose tag name is exactly `tagName`; a null element when none.
QDomElement FirstChildElementNamed(const QDomNode &parent, const QString &tagName);

// The group of a chip database file: the first element child of the document element that
// carries the attribute "term" with exactly this value. A null element when there is none.
QDomElement FindTermGroup(const QDomDocument &doc, const QString &term);
// The same, reading the file first; a null element when it cannot be read either.
QDomElement FindTermGroup(const QString &path, const QString &term);
