#pragma once

#include <QDialog>
#include <QString>

// The firmware package manager dialog.
class PackageManager : public QDialog
{
    Q_OBJECT
public:
    explicit PackageManager(QWidget *parent = nullptr);

signals:
    void emitRepoPathChanged(QString path);
};
