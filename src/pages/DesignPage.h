#pragma once

#include "chipdb/ChipDbTypes.h"
#include "design/DesignPageRecord.h"

#include <QString>

class QWidget;
class QXmlStreamWriter;

// What the configuration window asks of every page of a design, whatever its kind, so that it
// builds, clears, translates, resets, saves, restores and shows the pages in one loop. Each page
// class answers through its own given methods.
class DesignPage
{
public:
    virtual ~DesignPage() = default;

    virtual QWidget *PageWidget() = 0;
    virtual DesignPageKind PageKind() const = 0;
    // The instance name under which the peripheral tree selects the page.
    virtual QString PageName() const = 0;

    virtual void RetranslatePage() = 0;
    // Back to the settings of a new design.
    virtual void ResetPage() = 0;
    // The page's element of the design file; false when it could not be written.
    virtual bool SavePage(QXmlStreamWriter *writer) = 0;
    virtual void LoadPage(const QString &designFilePath) = 0;
    virtual IPSTATUS PageStatus() const = 0;
    virtual DesignPageRecord PlainRecord() const = 0;

    // The navigation chose this page: shown with its tables brought up to date.
    virtual void ShowPage() = 0;
    // Another page was chosen.
    virtual void HidePage() = 0;
};
