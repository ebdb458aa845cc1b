#pragma once
// Steps the window tests take on a design window: find a peripheral page, choose one of its
// modes, save the design without the lines naming where it was saved.
#include <QByteArray>
#include <QString>

class FormConfiguration;
class IP_ModeAndConfiguration;

namespace windowsteps {

IP_ModeAndConfiguration *Page(const FormConfiguration &window, const QString &name);
// Chooses the named mode in the page's selector; false when the page, selector or mode is missing.
bool ChooseMode(const FormConfiguration &window, const QString &page, const QString &selector,
                const QString &mode);
// The design file written to path, without its <ProjectName> and <ProjectLocation> lines.
QByteArray SavedWithoutLocation(FormConfiguration &window, const QString &path);

} // namespace windowsteps
