/*
 * Dresses a progress dialog as a modal waiting window and brings it up after a delay, unless
 * another modal window is open by then.
 */
#include "BusyDialog.h"

#include <QApplication>
#include <QFont>
#include <QProgressDialog>
#include <QString>
#include <QTimer>

void PrepareBusyDialog(QProgressDialog *busy, const QString &label)
{
    busy->setMinimumSize(400, 80);
    busy->setWindowModality(Qt::ApplicationModal);
    busy->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowTitleHint);
    busy->setLabelText(label);
    busy->setCancelButton(nullptr);
    busy->setRange(0, 0);
    QFont font(QStringLiteral("Arial"), 13);
    font.setWeight(60);
    busy->setFont(font);
    busy->setStyleSheet(QStringLiteral("QProgressBar{text-align:center;}"));
}

void ShowBusyDialogLater(QProgressDialog *busy, int delayMs)
{
    // Stops that own timer (not yet shown, the window stays hidden).
    busy->reset();
    // With the dialog as the timer's context object, the lambda is dropped if the dialog is
    // destroyed before the delay ends.
    QTimer::singleShot(delayMs, busy, [busy] {
        if (!QApplication::activeModalWidget())
            busy->show();
    });
}
