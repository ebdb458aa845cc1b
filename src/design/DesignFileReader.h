#pragma once

#include "DesignFileRecords.h"
#include "chipdb/DeviceRecords.h"
#include "services/FileProblem.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// Reads a design file (*.VFBP) back: the chip it names, checked against the catalogue before
// anything is built from it, the pin assignments, and the order in which the pages of the
// rebuilt design restore their own elements.
class DesignFileReader
{
    Q_DECLARE_TR_FUNCTIONS(DesignFileReader)
public:
    // Restore steps after the pages' own: pins, clock, DMA, DMA again, NVIC, GPIO, clock again.
    static const int FurtherRestoreSteps = 7;

    // Limits of a design file, far above what a real design reaches (a 100-pin design with every
    // page in use is some 20 KB and under 1,000 elements): a bigger file is refused before any
    // page reads it, so a damaged or hostile file never keeps the window busy.
    static constexpr qint64 MaxDesignFileBytes = 1024 * 1024;
    static constexpr int MaxDesignElements = 10000;

    // MCUInfo as it stands in the file; empty texts for what is missing. Why it could not be
    // read whole goes to `problem` (a file that is not there, damaged, no design...).
    static DesignChipIdentity ReadChipIdentity(const QString &path, FileProblem *problem = nullptr);
    // True when the catalogue knows the series, the device within it and the package, and the
    // series and device names are fit to become file names. Otherwise the reason is shown, with
    // the file's problem on a second line when the chip could not be read from the file.
    static bool CheckDesignFile(const DesignChipIdentity &chip, QWidget *parent = nullptr,
                                const QString &path = QString(), const FileProblem &problem = FileProblem());
    // The reason CheckDesignFile would show, without showing it; empty when the chip passes.
    static QString ChipRefusal(const DesignChipIdentity &chip, const QString &path = QString(),
                               const FileProblem &problem = FileProblem());
    // Both of the above: the first thing an open does, before any design is touched.
    static bool ReadCheckedChipIdentity(const QString &path, DesignChipIdentity *chip,
                                        QWidget *parent = nullptr);

    // What an opened file holds that the device has no place for, one line each for the user:
    // pin entries naming a pin the package lacks or a signal their pin does not offer (or no
    // pin state), GPIO entries of pins the package lacks, and elements that name no page of the
    // design (`pageElements`: the element names of the design's pages). Empty when all fits.
    static QStringList EntriesThatDoNotFit(const QString &path, const QList<MCUPinsBaseInfo> &pins,
                                           const QStringList &pageElements);

    // The PinSub records of the first PINInfo element. False when the file cannot be read or
    // parsed; true with an empty list when it holds no PINInfo.
    static bool ReadPinInfo(const QString &path, QList<PinInfoRecord> *records);
    // Sets the function states of the pins that the file names. Always true.
    static bool RestorePinsFromDesign(const QString &path, QList<MCUPinsBaseInfo> *pins);

    // Indexes into `instanceNames` (the peripheral pages in window order) in restore order:
    // the series' "first" names, every unlisted page, the "after" names, the "last" names.
    static QList<int> PeripheralRestoreOrder(const QString &series, const QStringList &instanceNames);

    // Runs every restore step of an opened design in order, `loaders.step` after each.
    static void RestorePages(const QString &path, const QString &series, const DesignLoaders &loaders);
};
