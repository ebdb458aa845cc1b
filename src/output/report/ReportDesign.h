#pragma once

#include "chipdb/CatalogueRecords.h"
#include "chipdb/DeviceRecords.h"

#include <QImage>
#include <QList>
#include <QString>

// The catalogue's record of the design's device and the text of its product line.
struct ReportCatalogueRecord {
    bool found = false;      // the device is in its series' catalogue group
    McuInfo mcu;
    QString productLine;     // in the interface language; empty when no line lists the series
};

// The project settings values the report shows.
struct ReportProjectValues {
    QString projectName;
    QString projectFolder;
    QString toolchainDisplayName;   // empty for the toolchains without one
    QString firmwarePath;           // the "Firmware Relative Path" text
    int minHeapSize = 0x200;
    int minStackSize = 0x400;
};

// What the report and the pin list are made from: plain copies of the open design's data,
// taken on the GUI thread before the export (pictures of the pin view and of the clock page
// included), so the exporter reads no window and no page.
struct ReportDesign {
    QString designFilePath;          // empty for a design never saved
    QString package;
    unsigned int pid = 0;
    QString programVersion = QStringLiteral("1.2.0");
    ReportCatalogueRecord catalogue;
    ReportProjectValues project;
    QList<MCUPinsBaseInfo> pins;     // the pin model's pins, in package order
    QImage pinoutPicture;            // the package drawing; null without a pin view
    QImage clockPicture;             // the clock tree; null for a series without a clock page
};
