#pragma once

// Template mark-up and the text operations every emitter and file writer shares.
//
// A template holds sections "[#tag]\n...body...\n[/#tag]\n", sample driver calls and sample structure
// assignments. These free functions keep, remove or fill sections, rewrite the samples with the design's
// values and tidy blank lines. They work on QRegExp, whose defaults are the ones templates are written
// for: "." also matches a newline, quantifiers are greedy, "{,1}" means at most once.
//
// Tags, names and values put into a pattern are escaped; values put into a replacement are literal.
// Every match of a pattern is replaced by the text built from the first match.

#include <QRegExp>
#include <QString>
#include <QStringList>

#include <functional>

// ---- patterns --------------------------------------------------------------------------------

// "\[#T\] *\n(.+)\[/#T\] *\n+": from the first opening tag to the last closing tag and every newline
// after it. Capture 1 is the body.
QString SectionPattern(const QString &tag);
// "\[#T\] *\n(.+)\[/#T\] *\n": only the newline ending the closing tag line belongs to the match.
QString SingleNewlineSectionPattern(const QString &tag);

// Where the section of a tag stands in a text, as the patterns above match it: the opening tag, its
// body, the end of the closing tag's line and the end of the newlines after it.
struct SectionSpan {
    int start = 0;
    int bodyStart = 0;
    int bodyEnd = 0;
    int lineEnd = 0;
    int end = 0;
};
// The section of the tag as SectionPattern (end) and SingleNewlineSectionPattern (lineEnd) match it,
// found without a regular expression; false when the text lacks it.
bool FindSection(const QString &text, const QString &tag, SectionSpan *span);
// The same for a text asked for many sections while it stays unchanged: its tag lines are found in
// one walk over it, however short it is.
bool FindSectionOfManyAsked(const QString &text, const QString &tag, SectionSpan *span);

// ---- generic replace ----------------------------------------------------------------------------

// Replaces every non-overlapping match of rx in text by build(captures of the first match), taken
// literally. Returns the number of matches (0 leaves text unchanged).
int ReplaceAllMatches(QString &text, const QRegExp &rx, const std::function<QString(const QStringList &)> &build);
int ReplaceAllMatches(QString &text, const QString &pattern, const QString &replacement);
// Captures (0 = whole match) of the first match of pattern; false and an empty list when absent.
bool FirstMatch(const QString &text, const QString &pattern, QStringList *captures);

// ---- sections --------------------------------------------------------------------------------

// KEEP (body + "\n", tag lines gone) or REMOVE (section and the newlines after it gone) by the standard
// pattern. False and text unchanged when the section is absent.
bool ReplaceSection(QString &text, const QString &tag, bool keep);
// KEEP (body alone) or REMOVE by the single-newline pattern; blank lines after the section stay.
// Always true.
bool KeepOrRemoveSection(bool keep, const QString &tag, QString &text);
// Body (capture 1) of the section by the standard pattern; false when absent.
bool SectionBody(const QString &text, const QString &tag, QString *body);
// Replaces the whole section match by replacement (literal); false and text unchanged when absent.
bool ReplaceSectionWith(QString &text, const QString &tag, const QString &replacement);
// The middleware passes' form: KEEP gives the body followed by addedText, REMOVE addedText alone
// ("" leaves no trace, "\n" one line end). The match takes every newline after the closing tag, or
// with singleNewline only the one ending its line. The tag is escaped. False, text unchanged, when
// the section is absent.
bool ReplaceSectionWithText(QString &text, const QString &tag, bool keepBody, const QString &addedText,
                            bool singleNewline = false);
// KEEP as the bare body (no newline added) or REMOVE; used by remark-like sections. False when absent.
bool KeepSectionBareBody(QString &text, const QString &tag, bool keep);
// FILL: runs fill on body + "\n"; the result replaces the section only when fill returns true.
// False and text unchanged when the section is absent or fill fails.
bool FillSection(QString &text, const QString &tag, const std::function<bool(QString &)> &fill);
// FILL with the bare body: fill runs on the body alone and the result replaces the section with no
// line end added. False and text unchanged when the section is absent or fill fails.
bool FillSectionBare(QString &text, const QString &tag, const std::function<bool(QString &)> &fill);
// FILL when fill is wanted, REMOVE otherwise. False when absent or the fill fails.
bool FillOrRemoveSection(QString &text, const QString &tag, bool wanted, const std::function<bool(QString &)> &fill);

// How a section that no pass settled is settled at the end of a run.
struct LeftoverChoice {
    bool keep = false;            // the body stays, the tag lines go
    bool takeBlankLines = false;  // standard pattern (blank lines after it go, a kept body gets one
                                  // "\n"); otherwise the single-newline pattern
};
// Settles every section whose tag lines stand alone on their lines, outermost first, by rule(tag);
// a kept body is searched again for inner sections. An opening tag line pairs with the closing one
// of its tag that closes it, counting the sections of that tag opened in between, so two sections of
// one tag never become one. A tag line without its partner, or whose section has an empty body, goes
// alone. Bodies of removed sections are appended to removedBodies. Returns the number of tag lines
// or sections settled; afterwards no tag line is left outside user-code regions: a line between a
// region's markers is the user's text, whatever it looks like. One walk over the text.
int SettleLeftoverSections(QString &text, const std::function<LeftoverChoice(const QString &)> &rule,
                           QStringList *removedBodies = nullptr);

// ---- field rewrites ----------------------------------------------------------------------------

enum FieldFormFlag {
    FieldTight = 0x0,            // S.F\s*=\s*\w+;{,1}
    FieldSpaced = 0x1,           // S.F\s *= \s*\w+;{,1}
    FieldSemicolonRequired = 0x2,// ";" instead of ";{,1}"
    FieldTakesLineEnd = 0x4,     // pattern ends "\s*\n", replacement ends "\n"
    FieldLeadingBlank = 0x8,     // pattern and replacement start with one blank
    FieldUInt32Cast = 0x10,      // the value is written "(uint32_t)\w+"; the caller's value holds the cast
    FieldBlankBeforeEquals = 0x20, // S.F \s*=\s*\w+;{,1}: at least one blank before "="
};

QString FieldPattern(const QString &structName, const QString &field, int flags = FieldTight);
// "S.F = value;" in place of every match. False when the assignment is absent.
bool RewriteField(QString &text, const QString &structName, const QString &field, const QString &value,
                  int flags = FieldTight);
// Rewrites only when value is not empty; true when not wanted or the assignment was found.
bool RewriteFieldIfSet(QString &text, const QString &structName, const QString &field, const QString &value,
                       int flags = FieldTight);

// ---- call rewrites -----------------------------------------------------------------------------

// A call shape is written as in the notation of the templates: comma-separated arguments where
// "<x>" keeps a word argument as written, "<&x>" keeps an address argument, "X" is replaced by the
// next value and "&X" is an address argument replaced by the next value. "=v" matches only the
// argument v and writes it back (the rank of a conversion line: "<a>, X, =3, X").
// The first argument, when kept, keeps the blanks written before it; later kept ones are written
// without them.
enum CallFormFlag {
    CallInline = 0x0,             // N\(args\);{,1}  -> N(args);
    CallLine = 0x1,               // " *" before, "\n+" after -> "  N(args);\n"
    CallSemicolonRequired = 0x2,  // ");" instead of ");{,1}"
    CallIndented = 0x4,           // " *" before, the line end stays -> "  N(args);"
};

QString CallPattern(const QString &name, const QString &shape, int flags = CallInline);
// Rewrites every call of name matching shape with values. False when the call is absent or
// values do not match the shape's "X" count.
bool RewriteCall(QString &text, const QString &name, const QString &shape, const QStringList &values,
                 int flags = CallInline);
// Removes every call line " *N(...);{,1}\n+" of the shape. False when absent.
bool RemoveCallLine(QString &text, const QString &name, const QString &shape);
// Removes every match of the call pattern of the flags (CallIndented: the call and its indentation,
// leaving an empty line). False when absent.
bool RemoveCall(QString &text, const QString &name, const QString &shape, int flags);
// The i-th kept argument (0-based among "<...>" of the shape) of the first call, trimmed; empty when absent.
QString CallArgument(const QString &text, const QString &name, const QString &shape, int keptIndex = 0);

// ---- clean-up passes and small helpers ---------------------------------------------------------

bool RemoveBlankLinesBeforeBrace(QString &text);    // " *\n+\}"   -> "\n}"
bool RemoveBlankLinesAfterOpenBrace(QString &text); // "\{ *\n+"   -> "{\n"
bool RemoveExtraBlankLines(QString &text);          // "\n *\n *\n" -> "\n\n"
// "(#define NAME *)" followed by valuePattern: capture 1 is the define's name with the blanks after it.
QString DefinePattern(const QString &name, const QString &valuePattern);
// Every "#define NAME <value>" whose value matches valuePattern gets value (literal) after its blanks.
// False and text unchanged when no such define is found.
bool RewriteDefine(QString &text, const QString &name, const QString &valuePattern, const QString &value);
// "#define NAME" becomes "/*#define NAME----...*/" padded with dashes (or the fill given) to 48
// characters; false when absent.
bool CommentOutDefine(QString &text, const QString &name, QChar fill = QLatin1Char('-'));
// Older name kept as an alias; always true.
bool CommentOutModuleDefine(QString &text, const QString &name);
QString ToLowerName(const QString &name);
