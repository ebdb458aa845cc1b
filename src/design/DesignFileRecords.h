#pragma once
// Records shared by the design file writer and reader, and the seams through which the pages
// of the configuration window write and restore their own elements.

#include <QList>
#include <QString>

#include <functional>

class QXmlStreamWriter;

// The chip of a design: what MCUInfo holds.
struct DesignChipIdentity {
    QString series;     // MCUSerials, "VN48C536E"
    QString device;     // MCUName
    QString package;    // MCUPackage
    QString version;    // ForgeBoardVersion/Version: the program that wrote it, "V1.2.00"
};

// One PinSub element of PINInfo, texts as they stand in the file.
struct PinInfoRecord {
    QString pinname;
    QString signalname;
    QString signaltype;
};

// A page writes its own balanced element into the design stream; the result is not looked at.
using PageSaver = std::function<bool(QXmlStreamWriter *)>;
// A page restores itself from the design file at the given path.
using PageLoader = std::function<void(const QString &)>;

// The pages of an open design in the order their elements stand in the file. An empty saver
// is a page that does not exist; it writes nothing.
struct DesignSavers {
    QList<PageSaver> peripherals;   // window page order
    QList<PageSaver> middleware;
    QList<PageSaver> dma;
    PageSaver nvic;
    PageSaver gpio;
    PageSaver clock;                // ClockConfiguration
    PageSaver project;              // ProjectInfomation, after PINInfo
};

// A peripheral page as the restore order sees it.
struct NamedPageLoader {
    QString instanceName;
    PageLoader load;
};

// The restore steps of an opened design. Empty functions are pages that do not exist.
struct DesignLoaders {
    // Restores the pins from the file and lets every page learn them.
    std::function<void(const QString &path)> pins;
    PageLoader clock;               // called twice: first and last
    QList<PageLoader> dma;          // called twice, before and after the peripheral pages
    std::function<void()> dmaConditions;   // every peripheral page rebuilds its DMA conditions
    QList<NamedPageLoader> peripherals;    // window page order
    QList<PageLoader> middleware;
    PageLoader nvic;
    PageLoader gpio;
    std::function<void()> gpioTables;      // GPIO page and peripheral GPIO tables rebuilt
    PageLoader project;
    std::function<void()> step;    // advances the progress window after every step
};
