#pragma once

#include <QLabel>
#include <QString>

// The caption beside a mode combo box. The page and the combo box set its text, enabled state
// and tooltip; it keeps the selector's diagnostic and condition.
class ProLabel : public QLabel
{
    Q_OBJECT
public:
    ProLabel(QString name, QString text, QString displayDiagnostic, QString expression,
             QWidget *parent = nullptr);

    QString DisplayDiagnostic;
    QString Expression;
};
