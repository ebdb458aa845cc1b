#pragma once

#include "chipdb/CatalogueRecords.h"
#include "chipdb/DesignRecords.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/ParameterRecords.h"

#include <QImage>
#include <QList>
#include <QPair>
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

// The mode choices of a peripheral or middleware page: its mode groups and the state of its
// mode controls, each control naming the group it was built for.
struct ReportModeGroup {
    QString name;
    QString userName;    // in the interface language; the name when the group has none
};
struct ReportModeControl {
    QString groupName;
    QString text;        // a combo box's current text
    bool checked = false;   // a check box's state
};
struct ReportModes {
    QList<ReportModeGroup> groups;
    QList<ReportModeControl> comboBoxes;
    QList<ReportModeControl> checkBoxes;
};

// The configuration diagrams a peripheral page can have; the report picks one by instance name.
enum class ReportDiagramKind { Can, I2c, Tmr, Wwdt, Wdt, Op, Spi };

struct ReportPeripheralPage {
    QString instanceName;
    ReportModes modes;
    QList<RefParameter> parameters;
    // The pictures of the page's diagrams; a diagram with nothing drawn has a null picture.
    QList<QPair<ReportDiagramKind, QImage>> diagrams;
};

// One parameter tab, or the object table of one RTOS object kind (rows of cells).
struct ReportParamTab {
    QString name;
    QList<RefParameter> parameters;
};
struct ReportObjectTable {
    QString name;
    QList<QList<RefParameter>> rows;
};

struct ReportMiddlewarePage {
    QString name;        // "USB_DEVICE", "FREERTOS" ...
    ReportModes modes;
    QList<ReportParamTab> paramTabs;
    // FreeRTOS only: the heap usage and the eight object tables, tasks first.
    bool hasHeapUsage = false;
    ReportParamTab heapUsage;
    QList<ReportObjectTable> objectTables;
};

// The GPIO table of one peripheral page: its instance name and its pin records.
struct ReportGpioTable {
    QString groupName;
    QList<PinConfigRecord> pins;
};

// One DMA page ("DMA" or "EDMA") with all its requests, in use or not.
struct ReportDmaPage {
    QString name;
    QList<DMARequest> requests;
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
    QList<ReportPeripheralPage> peripheralPages;   // in the window's page order
    QList<ReportMiddlewarePage> middlewarePages;
    QList<ReportGpioTable> gpioTables;   // one per peripheral page that has a GPIO table
    QList<PinConfigRecord> gpioPins;     // the GPIO page's own pin records
    QList<ReportDmaPage> dmaPages;
    QList<NvicInterruptInfo> interrupts; // the NVIC page's records, in its order
};
