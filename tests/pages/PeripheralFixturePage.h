/*
 * Builds a configuration page on a temporary copy of the fixture database, and reports its tabs
 * and mode selectors as plain strings for comparison.
 */
#pragma once

#include "TestDoubles.h"

#include "chipdb/UiLanguage.h"
#include "design/DevicePinInfo.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProLabel.h"
#include "widgets/CustomTabWidget.h"

#include <QWidget>

#include <memory>

// One page built on a small device and description of tests/data/pages.
struct FixturePage {
    FixturePage(const QString &series, const QString &device, const QString &instance, const QString &name,
                const QString &version = "V1")
    {
        // The database has to be in place before the pins are read, as their path leads into this
        // copy.
        dir.addFixture("pages/VN48DB", "VN48DB");
        pins = std::make_unique<DevicePinInfo>(dir.file("VN48DB/device/" + series + "/" + device + ".xml"));
        IPListItem item;
        item.InstanceName = instance;
        item.Name = name;
        item.GroupName = name;
        item.Version = version;
        page = new IP_ModeAndConfiguration(series, device, item, pins.get(), XmlElementNode(), &parent);
    }

    QStringList tabs() const
    {
        QStringList out;
        for (int i = 0; i < page->TabWidget()->count(); ++i)
            out << page->TabWidget()->tabText(i);
        return out;
    }
    QStringList selectors() const
    {
        // Labels come first, then check boxes, whatever their order on the page. The prefix keeps
        // a combo and a box with the same text apart.
        QStringList out;
        for (const ProLabel *label : page->ModeLabels())
            out << "combo " + label->text();
        for (const ProCheckBox *box : page->GetCheckBoxList())
            out << "box " + box->text();
        return out;
    }

    // Members are destroyed from the last to the first. The parent widget, with any children,
    // therefore goes before the pins, the message recorder and the folder, so this order must be
    // kept.
    TempProgramDir dir;
    RecordingMessageService messages;
    std::unique_ptr<DevicePinInfo> pins;
    QWidget parent;
    IP_ModeAndConfiguration *page = nullptr;
};

