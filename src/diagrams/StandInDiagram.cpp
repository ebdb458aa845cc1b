/*
 * Builds a page of a caption and one initially empty label, whose text each ShowValues call
 * replaces whole.
 */
#include "StandInDiagram.h"

#include <QLabel>

StandInDiagram::StandInDiagram(const QString &caption, QWidget *parent)
    : ConfigurationDiagram(parent)
{
    AddText(AddItemList(), caption, QPointF(5, 5), DiagramFont(13, 75));
    values = CreateValueLabel(QString(), 5, 40, 10);
}

void StandInDiagram::ShowValues(const QString &text)
{
    values->setText(text);
}
