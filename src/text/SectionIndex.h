#pragma once

// Where the tag lines of a long text stand, found in one walk over it and kept while the section
// operations edit it, so that finding the section of a tag does not search the text again.
//
// A thread keeps the index of the few long texts it searched last. An index holds a shallow copy of
// its text: a text edited elsewhere no longer shares it, and its index is made again when next
// asked. Edits through ReplaceIndexed move the index with them and look again only at the lines
// they touched.

#include "text/TemplateText.h"

#include <QString>

// The section of the tag as FindSection finds it, its opening tag at or after from, by the index of
// the text (made when missing). False when the text lacks it.
bool FindIndexedSection(const QString &text, int from, const QString &tag, SectionSpan *span);
// True while the text has an index kept (made for it when it was long, and moved with its edits).
bool HasSectionIndex(const QString &text);
// Replaces text[start, end) by replacement, keeping the text's index.
void ReplaceIndexed(QString &text, int start, int end, const QString &replacement);
// Texts shorter than this are searched directly.
constexpr int IndexedTextLength = 16384;
