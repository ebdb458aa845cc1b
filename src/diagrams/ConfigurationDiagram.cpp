#include "ConfigurationDiagram.h"

#include "widgets/WidgetStyles.h"

#include <QLabel>
#include <QVBoxLayout>

ConfigurationDiagram::ConfigurationDiagram(const QString &caption, QWidget *parent) : QWidget(parent)
{
    m_caption = new QLabel(caption, this);
    m_caption->setFont(WidgetStyles::Arial(10, 60));
    m_values = new QLabel(this);
    m_values->setFont(WidgetStyles::KitFont());
    m_values->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(m_caption);
    layout->addWidget(m_values, 1);
}

QString ConfigurationDiagram::ValuesText() const
{
    return m_values->text();
}

void ConfigurationDiagram::ShowValues(const QString &text)
{
    m_values->setText(text);
}
