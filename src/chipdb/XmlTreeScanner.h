#pragma once

#include <QByteArray>

#include <memory>

#include "XmlElementNode.h"

// The element tree of a file in the plain XML the chip database is written in, read by a
// hand-written scan: UTF-8, an optional byte order mark and XML declaration, elements with
// ASCII names, attributes in either quote kind, the predefined and numeric character
// references, comments. The tree is the one LoadXmlElementTree builds.
//
// False, with `root` untouched, at anything else and at any fault: a processing instruction,
// CDATA, a name with a colon, a carriage return, a bad reference, a mismatched tag, a
// truncated file, elements nested deeper than the readers' limit. The caller then hands the file to the full reader, which judges it and
// names the line of a fault.
bool ScanXmlElementTree(const QByteArray &bytes, XmlElementNode *root);
// The same, telling whether the file holds what the document reader (QDomDocument) reads
// otherwise than XML asks and this tree has it: a literal tab or line feed in an attribute
// value (a space in the tree, kept by the document) or a reference to a character beyond
// 16 bits (its high bits dropped by the document).
bool ScanXmlElementTree(const QByteArray &bytes, XmlElementNode *root, bool *documentDiffers);

// What scans of several files share while one operation reads them: a name, value or start tag
// that stands in many files is read once, and is one string in all their trees.
class XmlScanCache
{
public:
    XmlScanCache();
    ~XmlScanCache();
    XmlScanCache(const XmlScanCache &) = delete;
    XmlScanCache &operator=(const XmlScanCache &) = delete;

    struct Tables;
    Tables &tables() { return *m_tables; }

private:
    std::unique_ptr<Tables> m_tables;
};

// The same as the first form, sharing with the other scans of `cache`.
bool ScanXmlElementTree(const QByteArray &bytes, XmlElementNode *root, XmlScanCache *cache);
