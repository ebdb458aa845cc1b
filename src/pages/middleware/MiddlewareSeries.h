#pragma once

#include <QList>
#include <QString>

// Which middleware pages a chip series evaluates, and how a page decides that its middleware is
// in use. On a series that does not evaluate a page, the page's use never changes.
namespace MiddlewareSeries {

enum class UseRule {
    AnyComboSelected, // the USB pages: some mode combo box is off "Disable"
    AnyBoxChecked,    // FREERTOS, LWIP: some mode check box is ticked
};

// Exact, case-sensitive comparison of both names.
bool Evaluates(const QString &series, const QString &middleware);
UseRule RuleOf(const QString &middleware);
// The page's use after a change of its mode controls: the previous use where the series does not
// evaluate the middleware, otherwise the rule applied to the controls.
bool UsedAfterChange(const QString &series, const QString &middleware, bool previouslyUsed,
                     const QList<int> &comboIndexes, const QList<bool> &boxesChecked);

// The configuration tools a page shows: every used page "Reset Configuration"; only a used LWIP
// page the search, "Show Advanced Parameters" and the comment toggle.
struct ConfigTools {
    bool reset = false;
    bool search = false; // the search field and button, "Show Advanced Parameters", the comment toggle
};
ConfigTools ToolsShown(const QString &middleware, bool used);
// "Reset Configuration" is wider in English (uiLanguage 0) than in Chinese.
int ResetButtonWidth(int uiLanguage);

} // namespace MiddlewareSeries
