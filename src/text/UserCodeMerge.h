#pragma once

// User-code regions: "/* add user code begin <name> */" ... "/* add user code end <name> */".
// A regenerated file takes every region's content from the file already on disk, so the user's own
// code survives generation; everything outside the regions is the new text.
//
// A marker is "/*", blanks, "add user code begin " or "add user code end ", a name of words (letters,
// digits, "_") separated by blanks, blanks and "*/"; a begin marker is one only when a newline follows
// it directly. A region is a begin marker and the next end marker of the same name, with no begin
// marker between them; its content is everything between the two, end markers of other names
// included (they are the user's text). Any other begin or end marker is a broken one, and the text
// it holds is reported with it: a begin marker with other begin markers before its end marker (a
// malformed pair) holds everything up to that end marker (up to the region inside it that this end
// marker closes, when there is one: that region is a real one), one without an end marker the text
// up to the next begin marker, and a stray end marker the text since the marker before it. A pair or
// region that begins inside a malformed pair and ends after it (crossed markers) holds the text from
// its begin marker on, the other's text stopping before it; so does a begin marker without an end
// marker whose text reaches past the pair. Everything else inside a malformed pair is part of its
// text, reported once with it. Nothing of a malformed pair is carried or takes the place of a region
// of its name, in either text: the real regions pair as if it were not there.
//
// Every operation reads each text once, so the time grows with the length of the texts, not with
// length times regions.

#include <QList>
#include <QPair>
#include <QVector>
#include <QString>
#include <QStringList>

// User code of an old file that could not be carried into the new text.
struct DroppedUserCode {
    enum Reason {
        NoPlace,        // a whole region the new text has no region of its name for
        PlacesTaken,    // a whole region whose name the new text has fewer regions of than the old
        NoEndMarker,    // a begin marker that no end marker of its name follows
        NoBeginMarker,  // an end marker that closes no region
        MarkersInside,  // a begin and end marker with other begin markers between them: never carried,
                        // nor is what stands inside (its text holds it); a pair crossing another included
        MarkersCross,   // a region that begins inside such a pair and ends after it: never carried, and
                        // takes the place of no region of its name; `crossed` names the pair
    };
    QString file;       // set by the writer that reports it; empty from the text operations
    QString name;       // the region name as written in the marker
    QString text;       // the text as it stood: a region's content, or the text between a broken
                        // marker and its neighbouring marker
    Reason reason = NoPlace;
    QString crossed;    // MarkersCross: the name of the pair whose markers it crosses

    bool operator==(const DroppedUserCode &o) const
    {
        return file == o.file && name == o.name && text == o.text && reason == o.reason && crossed == o.crossed;
    }
};

// Copies the regions of oldText into newText, in the new text's order, old marker spelling and
// line ends included; where oldText's own lines (outside its regions) end mostly in CRLF, the
// lines of newText are made to end so too. The regions of one name are paired in order (first with first), so generated code
// between two regions of one name is never taken from the old file. Old user code that finds no
// place (a region holding more than blanks, the text after a begin marker without its end, the text
// before an end marker without its begin) is appended to dropped. Always true.
bool MergeUserCode(const QString &oldText, QString &newText, QList<DroppedUserCode> *dropped);
// The same, reporting the names of the dropped regions once each, in the old text's order.
bool MergeUserCode(QString oldText, QString &newText, QStringList *droppedRegions = nullptr);
// Copies the regions of one name; always true.
bool MergeUserCodeRegion(const QString &oldText, QString &newText, const QString &name);
// The text with each CRLF line end made "\n": what the generator works on.
QString WithLfLineEnds(QString text);
// text, worked out from a file read with WithLfLineEnds and about to replace it, takes back the line
// ends of the file as it stands (onDisk): CRLF outside the regions where the file's own lines end
// so, and, byte for byte, each region whose content differs from text's in line ends alone.
void KeepLineEnds(const QString &onDisk, QString &text);
// Names of the begin markers of a text, in text order (duplicates kept).
QStringList UserCodeRegionNames(const QString &text);
// The contents of the well-formed regions of a text, as [start, end) offsets in text order: what
// belongs to the user, whatever it looks like.
QVector<QPair<int, int>> UserCodeRegionContents(const QString &text);
// Names of the regions of a text that hold more than blanks, once each, in text order.
QStringList RegionsHoldingCode(const QString &text);
// What of a text that is going away the user may want back: every region holding more than blanks
// and the text of every broken marker, as MergeUserCode would report it with no place for any region.
QList<DroppedUserCode> UserCodeIn(const QString &text);

// "<file>: <name>" (or the name alone when no file is set) for each dropped piece, once each, in order.
QStringList DroppedRegionNames(const QList<DroppedUserCode> &dropped);
// Why a piece was not carried, as the side file says it (English; translatable in "UserCodeMerge").
const char *DroppedUserCodeReason(DroppedUserCode::Reason reason);
// "<file>: <name> (<why>)" for each dropped piece, once each, in order, why in the interface language.
QStringList DroppedUserCodeLines(const QList<DroppedUserCode> &dropped);

// The side file's text for dropped user code: each piece under a line naming its region and why it
// was dropped, followed by a closing line, so the user can copy it back.
QString UserCodeSideFileText(const QList<DroppedUserCode> &dropped);
// "<generated file>.usercode".
QString UserCodeSideFilePath(const QString &generatedPath);
