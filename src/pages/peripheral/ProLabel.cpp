/*
 * Turns a plain QLabel into a caption that expands with its layout cell and takes the shared font
 * and tooltip style.
 */
#include "ProLabel.h"

#include "ModeOptionLooks.h"
#include "widgets/WidgetStyles.h"

ProLabel::ProLabel(QString, QString text, QString displayDiagnostic, QString expression, QWidget *parent)
    : QLabel(text, parent), DisplayDiagnostic(displayDiagnostic), Expression(expression)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFont(WidgetStyles::KitFont());
    setStyleSheet(ModeOptionLooks::ToolTip());
}
