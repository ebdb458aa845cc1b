#pragma once

class QProgressDialog;
class QString;

// The frameless "please wait" window shown while a worker runs: no cancel button, an endless bar.
void PrepareBusyDialog(QProgressDialog *busy, const QString &label);
