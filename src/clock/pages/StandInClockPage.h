#pragma once

#include "VN48MCUPLL.h"
#include "design/DesignElementKeeper.h"

class QLabel;

// The clock page of a series whose page is not built yet: an empty scene under a note. It
// answers from the default model of its kind and writes the design's element back as it read it.
class StandInClockPage : public VN48MCUPLL
{
    Q_OBJECT
public:
    StandInClockPage(int chipKind, QWidget *parent = nullptr);

    bool CheckClockConfig() override { return true; }
    void ResetConfig() override { kept.Clear(); }
    void LoadClockConfig(QString designFilePath) override;
    bool SaveClockConfig(QString seriesName, QXmlStreamWriter *writer) override;
    void RetranslateUi() override;

    QString Note() const;
    const DesignElementKeeper &Kept() const { return kept; }

signals:
    void SendClockChangedSignal();
    void SendClockHaveErrorSignal(bool Flag);

private:
    QLabel *note;
    DesignElementKeeper kept; // ClockConfiguration of an opened design, written back as read
};
