#pragma once

#include <QWidget>

class QLabel;

// Stands where the configuration window will be: shows the device a new design was made for.
class NewDesignPlaceholder : public QWidget
{
    Q_OBJECT
public:
    explicit NewDesignPlaceholder(QWidget *parent = nullptr);

    void ShowDesign(const QString &series, const QString &device, const QString &package);
    void RetranslateUi();

    QString Series() const { return m_series; }
    QString Device() const { return m_device; }
    QString Package() const { return m_package; }

private:
    QString m_series, m_device, m_package;
    QLabel *m_heading;
    QLabel *m_details;
};
