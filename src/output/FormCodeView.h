#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// The generated-code viewer.
class FormCodeView : public QWidget
{
    Q_OBJECT
public:
    explicit FormCodeView(QWidget *parent = nullptr);

    void RetranslateUi();
    void SetFindDialogHidden(bool hidden) { m_findDialogHidden = hidden; }
    bool FindDialogHidden() const { return m_findDialogHidden; }
    void ShowProjectTree(QString outputPath) { m_outputPath = outputPath; }
    QString ProjectTreeRoot() const { return m_outputPath; }
    void ReloadOpenFiles() {}

private:
    QLabel *m_title;
    QString m_outputPath;
    bool m_findDialogHidden = true;
};
