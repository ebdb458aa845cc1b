#include "ProgressDialog.h"

#include <limits>

ProgressDialog::ProgressDialog(const QUrl &url, QWidget *parent) : QProgressDialog(parent)
{
    setWindowTitle(tr("Download Progress"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ShowAddress(url);
    setMinimum(0);
    setValue(0);
    setMinimumDuration(0);
    // Full is not finished: the downloader closes the dialog when the transfer ends.
    setAutoReset(false);
    setAutoClose(false);
}

void ProgressDialog::ShowAddress(const QUrl &url)
{
    setLabelText(tr("Downloading %1.").arg(url.toDisplayString()));
}

void ProgressDialog::networkReplyProgress(qint64 bytesRead, qint64 totalBytes)
{
    if (totalBytes > 0)
        m_expectedSize = totalBytes;
    if (bytesRead > m_expectedSize)
        m_expectedSize = bytesRead;
    // The bar counts in ints: sizes past that are scaled down.
    int shift = 0;
    while ((m_expectedSize >> shift) > std::numeric_limits<int>::max())
        ++shift;
    setMaximum(int(m_expectedSize >> shift));
    setValue(int(bytesRead >> shift));
}
