#pragma once

class QProgressDialog;
class QString;

// The frameless "please wait" window shown while a worker runs: no cancel button, an endless bar.
void PrepareBusyDialog(QProgressDialog *busy, const QString &label);
// Shows the prepared window after delayMs, unless a message is up by then: shown over a message
// box, the modal window would hide it and take the input it waits for. Its own show after four
// seconds, which a progress dialog starts when made, is left out.
void ShowBusyDialogLater(QProgressDialog *busy, int delayMs);
