#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// What the diagrams of a peripheral page share: a caption and the values the parameter panel
// last sent, shown as text until the drawing is part of the program.
class ConfigurationDiagram : public QWidget
{
    Q_OBJECT
public:
    ConfigurationDiagram(const QString &caption, QWidget *parent);

    QString ValuesText() const;

protected:
    void ShowValues(const QString &text);

private:
    QLabel *m_caption;
    QLabel *m_values;
};
