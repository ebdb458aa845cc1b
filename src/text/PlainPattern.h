#pragma once

// The template operations' patterns matched without compiling a QRegExp.
//
// Most patterns the emitters build are a row of literal characters, "\s", "\w", "\d" and "." with
// "*", "+", "?" or "{,1}" after a character, and capture groups: escaped names, field and call
// shapes, define lines, blank-line clean-ups. Where each repeat stops at a character that what
// follows it cannot begin with, the match at a start is found by walking the text once from there,
// and it is the match QRegExp finds. The section patterns ("[#tag] *\n(.+)[/#tag] *\n+" and the
// single-newline form) are found by the section search. Any other pattern is left to QRegExp, after
// a look for a piece of text that every match of it contains.

#include "text/TemplateText.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

// The section of the tag as FindSection finds it, the opening tag at or after from.
bool FindSectionFrom(const QString &text, int from, const QString &tag, SectionSpan *span);

class PlainPattern
{
public:
    // The pattern read (the patterns read last are kept).
    static std::shared_ptr<const PlainPattern> Of(const QString &pattern);

    // True when matches are found here; false leaves them to QRegExp.
    bool IsPlain() const { return m_kind != Kind::Other; }
    // For any pattern: false when no match can start at or after from, because a piece of text that
    // every match contains is not there.
    bool MayMatch(const QString &text, int from) const;
    // The first match starting at or after from, as QRegExp::indexIn finds it: its position (-1 when
    // none), its length and its captures (0 the whole match). Only for a plain pattern.
    int IndexIn(const QString &text, int from, int *length, QStringList *captures) const;

    struct Atom {
        enum Type { Char, Space, Word, Digit, Any, GroupOpen, GroupClose };
        Type type = Char;
        QChar ch;
        int group = 0;
        int min = 1;
        int max = 1;           // -1: no limit
        bool toLastNewline = false; // "\s*" before the final "\n": the blanks up to their last line end
    };

private:
    enum class Kind { Other, Row, Section, SingleNewlineSection };
    bool ParseRow(const QString &pattern);
    bool ParseSection(const QString &pattern);
    bool MatchAt(const QString &text, int start, int *end, QVector<int> *groups) const;

    Kind m_kind = Kind::Other;
    QString m_required;
    QString m_tag;
    QVector<Atom> m_atoms;
    int m_groups = 0;
    // The row's search: the literal text it opens with (after a leading repeat of one character,
    // m_leadChar, when m_leadMax is not 0).
    QString m_anchor;
    QChar m_leadChar;
    int m_leadMax = 0;
};
