#pragma once

// Texts of the user-code tests.

#include "codegen/TemplateFiles.h"

#include <QString>

namespace Fixtures {

// A region as the templates write it: begin marker, content, end marker, each marker on its line.
inline QString UserCodeRegion(const QString &name, const QString &content)
{
    return "/* add user code begin " + name + " */\n" + content + "/* add user code end " + name + " */\n";
}

// A written file as Latin-1 text (which is its bytes one for one); empty when it cannot be read.
inline QString ReadText(const QString &path)
{
    QString text;
    ReadLatin1File(path, &text);
    return text;
}

} // namespace Fixtures
