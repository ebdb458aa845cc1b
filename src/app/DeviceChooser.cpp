/*
 * Builds and runs the controls for picking a chip: a search box, three boxes for product line,
 * series and device, five data fields and a help pane. Fill() reads the product lines into
 * m_productLines, shows a first choice by hand and only then connects the slots. From then on a
 * change runs downwards: the line slot refills the series box, the series slot refills the device
 * box, and the device slot fills the data fields and the search text. The search goes the other
 * way, turning a name into three indexes and setting the boxes from the top. m_currentLine and
 * m_currentSerial hold the position that device lookups rely on, so the slots set them before
 * going further down.
 */
#include "DeviceChooser.h"

#include "services/AppPaths.h"
#include "services/DesktopServices.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/CustomLineEdit1.h"
#include "widgets/CustomQTextBrowser.h"
#include "widgets/WidgetStyles.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"

#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

using WidgetStyles::Arial;

namespace {
CustomComboBox1 *makeCombo(QWidget *owner, const char *name)
{
    auto *combo = new CustomComboBox1(owner);
    combo->setObjectName(name);
    combo->setFont(Arial(10));
    combo->setMaxVisibleItems(50);
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return combo;
}

// These lines only display data of the chosen device, hence disabled; showDevice() and
// clearDeviceData() write them.
QLineEdit *makeDataLine(QWidget *owner, const char *name)
{
    auto *line = new QLineEdit(owner);
    line->setObjectName(name);
    line->setFont(Arial(10));
    line->setEnabled(false);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return line;
}
} // namespace

// Creates and styles the widgets as children of the owner. Unless filling is Filling::Now, the
// boxes stay empty, the labels have no text and no slot is connected until Fill() is called.
DeviceChooser::DeviceChooser(QWidget *owner, Filling filling, Search search)
    : QObject(owner)
    , Query_ComboBox(new CustomComboBox1(owner))
    , ProductLine_ComboBox(makeCombo(owner, "ProductLine_ComboBox"))
    , MCUSerial_ComboBox(makeCombo(owner, "MCUSerial_ComboBox"))
    , Device_ComboBox(makeCombo(owner, "Device_ComboBox"))
    , Core_LineEdit(makeDataLine(owner, "Core_LineEdit"))
    , Frequency_LineEdit(makeDataLine(owner, "Frequency_LineEdit"))
    , Package_LineEdit(makeDataLine(owner, "Package_LineEdit"))
    , Flash_LineEdit(makeDataLine(owner, "Flash_LineEdit"))
    , SRAM_LineEdit(makeDataLine(owner, "SRAM_LineEdit"))
    , SerialInfo_TextBrowser(new CustomQTextBrowser(owner))
    , m_search(search)
{
    // Nine labels, one for each entry of captions in RetranslateUi(), which sets their texts by
    // the same index. Change both together.
    for (int i = 0; i < 9; ++i) {
        auto *label = new QLabel(owner);
        label->setFont(Arial(11));
        Labels << label;
    }

    // Search box: every device name; a typed text is never added as an item.
    Query_ComboBox->setObjectName("Query_ComboBox");
    // The font first: making the box editable works out its size, which a later font would
    // make it work out again, with its pop-up list.
    Query_ComboBox->setFont(Arial(10));
    Query_ComboBox->setEditable(true);
    m_queryEdit = new CustomLineEdit1(Query_ComboBox);
    m_queryEdit->setFont(Arial(10));
    Query_ComboBox->setLineEdit(m_queryEdit);
    Query_ComboBox->setInsertPolicy(QComboBox::NoInsert);
    // The completer works on the box's own model, so names added later by Fill() are offered
    // without further work. It is set after the line edit because a combo box hands its completer
    // to the edit it has at that time. With MatchContains a typed "48" also finds names that have
    // it in the middle.
    auto *completer = new QCompleter(Query_ComboBox->model(), owner);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    Query_ComboBox->setCompleter(completer);
    // The combo box would itself pick an item whose name matches the typed text in any letter
    // case when editing ends; the search takes exact names only.
    disconnect(m_queryEdit, SIGNAL(editingFinished()), Query_ComboBox, SLOT(_q_editingFinished()));

    // No paragraph alignment here: the help page replaces the whole document, and setting one would
    // give the document the pane's initial, narrow width, laying the page out once for nothing.
    SerialInfo_TextBrowser->setObjectName("SerialInfo_TextBrowser");
    // The pane must not follow links itself, which would replace the help page. anchorClicked is
    // still emitted and leads to Open_SerialInfo_Clicked().
    SerialInfo_TextBrowser->setOpenLinks(false);
    SerialInfo_TextBrowser->setLineWrapMode(QTextEdit::WidgetWidth);
    // Aligned through the document: through the cursor it would lay the empty pane out at once.
    QTextOption helpOption = SerialInfo_TextBrowser->document()->defaultTextOption();
    helpOption.setAlignment(Qt::AlignLeft);
    SerialInfo_TextBrowser->document()->setDefaultTextOption(helpOption);
    SerialInfo_TextBrowser->horizontalScrollBar()->setStyleSheet(WidgetStyles::HorizontalScrollBar());
    SerialInfo_TextBrowser->verticalScrollBar()->setStyleSheet(WidgetStyles::VerticalScrollBar());
    SerialInfo_TextBrowser->setStyleSheet("QTextBrowser{border-style: outset; border-width: 1px; border-color: gray;"
                                          "color:black;border-radius:2px;padding:1px 2px;}");

    if (filling == Filling::Now)
        Fill();
}

void DeviceChooser::Fill()
{
    if (m_filled)
        return;
    // A second run would add every item again and connect each slot twice, so one change would be
    // handled two times.
    m_filled = true;
    m_productLines = ChipDatabaseReader::ReadProductLines();

    const QStringList names = AllDeviceNames();
    Query_ComboBox->addItems(names);
    Query_ComboBox->setMaxCount(names.size());
    // Adding items to an empty combo box makes the first one current; -1 undoes that.
    Query_ComboBox->setCurrentIndex(-1);

    // First product line, its first series and that series' first device; the search text
    // stays empty.
    for (const ProductLineInfo &line : qAsConst(m_productLines))
        ProductLine_ComboBox->addItem(line.Info);
    // The slots are not connected yet, so their work is done here directly, except that the search
    // text is left alone. serialAt() gives null if there is no product line or the first one has
    // no series; the fields and the two lower boxes then stay empty.
    if (const SerialInfo *serial = serialAt(0, 0)) {
        for (const SerialInfo &s : m_productLines.first().SerialList)
            MCUSerial_ComboBox->addItem(s.Serial);
        for (const McuInfo &device : serial->McuList)
            Device_ComboBox->addItem(device.Name);
        if (!serial->McuList.isEmpty())
            showDevice(serial->McuList.first());
        showHelpPage(serial->Serial);
    }

    // Connected after the first filling, because each addItem() to an empty box changes its index
    // and would start the slots on half-filled lists.
    connect(Query_ComboBox, QOverload<int>::of(&QComboBox::activated), this, &DeviceChooser::QueryActived);
    connect(m_queryEdit, &QLineEdit::editingFinished, this, &DeviceChooser::QueryEditingFinished);
    connect(ProductLine_ComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DeviceChooser::ProductLine_ComboBox_IndexChanged);
    connect(MCUSerial_ComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DeviceChooser::MCUSerial_ComboBox_IndexChanged);
    connect(Device_ComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DeviceChooser::Device_ComboBox_IndexChanged);
    connect(SerialInfo_TextBrowser, &QTextBrowser::anchorClicked, this, &DeviceChooser::Open_SerialInfo_Clicked);

    RetranslateUi();
}

// Sorted by character code, with a name that occurs in two series listed twice. Empty before
// Fill().
QStringList DeviceChooser::AllDeviceNames() const
{
    QStringList names;
    for (const ProductLineInfo &line : m_productLines)
        for (const SerialInfo &serial : line.SerialList)
            for (const McuInfo &device : serial.McuList)
                names << device.Name;
    std::sort(names.begin(), names.end());
    return names;
}

QString DeviceChooser::SerialName() const { return MCUSerial_ComboBox->currentText(); }
QString DeviceChooser::DeviceName() const { return Device_ComboBox->currentText(); }
QString DeviceChooser::PackageName() const { return Package_LineEdit->text(); }

// The language is part of the file name: series "ABC" gives "ABC_Info_EN.htm" for flag 0 and
// "ABC_Info_CH.htm" for other values. showHelpPage() relies on this to notice a language change by
// comparing paths.
QString DeviceChooser::HelpPagePath(const QString &serial)
{
    const char *suffix = UiLanguageFlag == 0 ? "_Info_EN.htm" : "_Info_CH.htm";
    return AppPaths::seriesFile(serial, serial + QLatin1String(suffix));
}

// Null for an index out of range, including the -1 of a box without a selection. The pointer leads
// into m_productLines, so use it at once and do not keep it past a change of that list.
const SerialInfo *DeviceChooser::serialAt(int line, int serial) const
{
    if (line < 0 || line >= m_productLines.size())
        return nullptr;
    const QList<SerialInfo> &list = m_productLines.at(line).SerialList;
    return serial >= 0 && serial < list.size() ? &list.at(serial) : nullptr;
}

// The index counts within the series at m_currentLine and m_currentSerial, so both must be up to
// date before the call.
const McuInfo *DeviceChooser::deviceAt(int index) const
{
    const SerialInfo *serial = serialAt(m_currentLine, m_currentSerial);
    if (!serial || index < 0 || index >= serial->McuList.size())
        return nullptr;
    return &serial->McuList.at(index);
}

// With SRAM "96" and MaxSRAM "224" the English text is "Default: 96    Max: 224"; without a
// maximum it is just "96". The words are translated, so RetranslateUi() sets this field again.
QString DeviceChooser::sramText(const McuInfo &device) const
{
    if (device.MaxSRAM.isEmpty())
        return device.SRAM;
    return tr("Default: ") + device.SRAM + "    " + tr("Max: ") + device.MaxSRAM;
}

void DeviceChooser::showDevice(const McuInfo &device)
{
    Package_LineEdit->setText(device.Package);
    Flash_LineEdit->setText(device.Flash);
    SRAM_LineEdit->setText(sramText(device));
    Core_LineEdit->setText(device.Core);
    Frequency_LineEdit->setText(device.Frequency);
}

void DeviceChooser::clearDeviceData()
{
    for (QLineEdit *line : {Package_LineEdit, Flash_LineEdit, SRAM_LineEdit, Core_LineEdit, Frequency_LineEdit})
        line->clear();
}

void DeviceChooser::showHelpPage(const QString &serial)
{
    const QString page = HelpPagePath(serial);
    // The page shown already is not read and laid out again (the captions are re-set with the
    // language, the page only changes with the series or the language).
    if (m_helpShown && page == m_helpPage)
        return;
    // An empty path counts as not shown, so the early return above never applies to it and the
    // pane is cleared.
    m_helpPage = page;
    // A missing page is the browser's to handle: it empties the pane and keeps the page's address.
    m_helpShown = !m_helpPage.isEmpty();
    if (m_helpShown)
        SerialInfo_TextBrowser->setSource(QUrl::fromLocalFile(m_helpPage));
    else
        SerialInfo_TextBrowser->clear();
}

void DeviceChooser::ProductLine_ComboBox_IndexChanged(int index)
{
    if (index < 0 || index >= m_productLines.size())
        return;
    m_currentLine = index;
    // Without the blocker, clear() and the first addItem() would call the series slot while the
    // list is incomplete. As that addItem() already selects index 0, setting it below changes
    // nothing, so the slot is called directly.
    const QSignalBlocker blockSeries(MCUSerial_ComboBox);
    MCUSerial_ComboBox->clear();
    for (const SerialInfo &serial : m_productLines.at(index).SerialList)
        MCUSerial_ComboBox->addItem(serial.Serial);
    if (MCUSerial_ComboBox->count() > 0) {
        MCUSerial_ComboBox->setCurrentIndex(0);
        MCUSerial_ComboBox_IndexChanged(0);
        return;
    }
    MCUSerial_ComboBox->setCurrentIndex(-1);
    // The device list only loses its current item; its slot ignores the index -1.
    Device_ComboBox->setCurrentIndex(-1);
    clearDeviceData();
}

// Same scheme one level down: the index is stored first, because deviceAt() needs it when the
// device slot is called at the end.
void DeviceChooser::MCUSerial_ComboBox_IndexChanged(int index)
{
    const SerialInfo *serial = serialAt(m_currentLine, index);
    if (!serial)
        return;
    m_currentSerial = index;
    showHelpPage(serial->Serial);
    const QSignalBlocker blockDevices(Device_ComboBox);
    Device_ComboBox->clear();
    for (const McuInfo &device : serial->McuList)
        Device_ComboBox->addItem(device.Name);
    if (Device_ComboBox->count() == 0) {
        Device_ComboBox->setCurrentIndex(-1);
        clearDeviceData();
        return;
    }
    Device_ComboBox->setCurrentIndex(0);
    Device_ComboBox_IndexChanged(0);
}

void DeviceChooser::Device_ComboBox_IndexChanged(int index)
{
    const McuInfo *device = deviceAt(index);
    if (!device)
        return;
    showDevice(*device);
    // Only the text is brought in line with the chosen device; the blocker keeps the search box
    // from announcing this as a change of its own.
    const QSignalBlocker blockQuery(Query_ComboBox);
    Query_ComboBox->setCurrentText(device->Name);
}

void DeviceChooser::QueryActived(int)
{
    QueryEditingFinished();
}

// Looks for the exact name, letter case included, and leaves the whole selection as it is if none
// matches. Running it twice for one entry does no harm, since setting the boxes to the indexes
// they already have emits nothing.
void DeviceChooser::QueryEditingFinished()
{
    const QString text = Query_ComboBox->currentText();
    int foundLine = -1, foundSerial = -1, foundDevice = -1;
    for (int i = 0; i < m_productLines.size(); ++i) {
        const QList<SerialInfo> &series = m_productLines.at(i).SerialList;
        for (int j = 0; j < series.size(); ++j) {
            const QList<McuInfo> &devices = series.at(j).McuList;
            for (int k = 0; k < devices.size(); ++k) {
                if (devices.at(k).Name == text) {
                    foundLine = i;
                    foundSerial = j;
                    foundDevice = k;
                    // This leaves only the device loop, so a match in a later series still
                    // replaces an earlier one. For a name at positions 1 and 3 of the last series
                    // that has it, this mode picks 1 and the other mode picks 3.
                    if (m_search == Search::FirstInEachSeries)
                        break;
                }
            }
        }
    }
    if (foundLine < 0)
        return;
    // The order matters: each call runs its slot at once, which refills the box below and selects
    // its first entry. Set earlier, the series or device index would apply to the old list and
    // then be lost.
    ProductLine_ComboBox->setCurrentIndex(foundLine);
    MCUSerial_ComboBox->setCurrentIndex(foundSerial);
    Device_ComboBox->setCurrentIndex(foundDevice);
}

void DeviceChooser::Open_SerialInfo_Clicked(QUrl infoQUrl)
{
    DesktopServices::instance().openUrl(infoQUrl);
}

// Applies the current language to captions, product line names, help page and SRAM text while
// keeping the selection. Fill() ends with it; call it again after each change of UiLanguageFlag.
void DeviceChooser::RetranslateUi()
{
    const char *const captions[] = {
        QT_TR_NOOP("Device Search:"), QT_TR_NOOP("Product Line:"), QT_TR_NOOP("Device Serials:"),
        QT_TR_NOOP("Device:"),        QT_TR_NOOP("Core:"),         QT_TR_NOOP("Frequency:"),
        QT_TR_NOOP("Package:"),       QT_TR_NOOP("Flash:"),        QT_TR_NOOP("SRAM:"),
    };
    for (int i = 0; i < Labels.size(); ++i)
        Labels.at(i)->setText(tr(captions[i]));

    const bool chinese = UiLanguageFlag != 0;
    bool linesChanged = false;
    for (ProductLineInfo &line : m_productLines) {
        const QString &info = chinese ? line.InfoCH : line.InfoEN;
        linesChanged = linesChanged || info != line.Info;
        line.Info = info;
        for (SerialInfo &serial : line.SerialList)
            serial.Info = chinese ? serial.InfoCH : serial.InfoEN;
    }
    {
        // Rebuilding the list with signals on would run the line slot and throw the user back to
        // the first series and device.
        const QSignalBlocker blockLines(ProductLine_ComboBox);
        ProductLine_ComboBox->clear();
        for (const ProductLineInfo &line : qAsConst(m_productLines))
            ProductLine_ComboBox->addItem(line.Info);
        ProductLine_ComboBox->setCurrentIndex(m_currentLine);
    }
    // The box keeps the smallest width it worked out for its first texts; the other language's
    // names would be cut to that width.
    if (linesChanged) {
        WidgetStyles::NoticeStyleSheet(ProductLine_ComboBox);
        ProductLine_ComboBox->updateGeometry();
    }
    // The help page is chosen by the series name shown in the box; showHelpPage() loads it only if
    // the language changed its path.
    if (m_currentLine >= 0 && m_currentLine < m_productLines.size()) {
        for (const SerialInfo &serial : m_productLines.at(m_currentLine).SerialList) {
            if (serial.Serial == MCUSerial_ComboBox->currentText()) {
                showHelpPage(serial.Serial);
                break;
            }
        }
    }
    if (const McuInfo *device = deviceAt(Device_ComboBox->currentIndex()))
        SRAM_LineEdit->setText(sramText(*device));
}
