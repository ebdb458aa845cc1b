#pragma once

#include <QProgressDialog>
#include <QUrl>

// The progress of one download: the bar measures against the size the server announces,
// else the size the caller expected, and never runs past its end.
class ProgressDialog : public QProgressDialog
{
    Q_OBJECT
public:
    ProgressDialog(const QUrl &url, QWidget *parent = nullptr);

    // The label names the address being fetched.
    void ShowAddress(const QUrl &url);
    void SetExpectedSize(qint64 bytes) { m_expectedSize = bytes; }
    qint64 ExpectedSize() const { return m_expectedSize; }

public slots:
    void networkReplyProgress(qint64 bytesRead, qint64 totalBytes);

private:
    qint64 m_expectedSize = 0;
};
