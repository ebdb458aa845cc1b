#pragma once

#include "chipdb/CatalogueRecords.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

class CustomComboBox1;
class CustomQTextBrowser;
class QLabel;
class QLineEdit;
class QWidget;

// The device chooser that the start page and the new design dialog share: a search box over
// all device names, the cascade product line -> series -> device, the chosen device's data
// and its series' help page. It creates its widgets as children of the owner; the owner lays
// them out. The catalogue is read once, when the fields are filled.
class DeviceChooser : public QObject
{
    Q_OBJECT
public:
    enum class Filling { Now, Later };
    // Later: the owner calls Fill() once it has put the widgets where they stay (moving styled
    // widgets restyles them, which costs little while they are empty).
    // A name the catalogue lists twice: the start page takes the first of a series and the last
    // series holding it; the new design dialog takes its very last occurrence.
    enum class Search { FirstInEachSeries, LastOccurrence };
    explicit DeviceChooser(QWidget *owner, Filling filling = Filling::Now,
                           Search search = Search::LastOccurrence);

    // Reads the catalogue, fills the fields and connects them; once.
    void Fill();

    // Every device name of the catalogue, sorted by character code.
    QStringList AllDeviceNames() const;
    const QList<ProductLineInfo> &ProductLines() const { return m_productLines; }
    int CurrentProductLine() const { return m_currentLine; }
    int CurrentSerial() const { return m_currentSerial; }

    // The choice as the combo boxes and the package line hold it.
    QString SerialName() const;
    QString DeviceName() const;
    QString PackageName() const;

    // <program>/VN48DB/device/<series>/<series>_Info_EN.htm (or _CH by the language flag); empty
    // for a series whose name is no plain file name.
    static QString HelpPagePath(const QString &serial);
    // The help page last shown (empty before any).
    QString CurrentHelpPage() const { return m_helpPage; }

    // Re-sets the captions, re-chooses the product-line and series texts by the language flag,
    // reloads the help page in that language and re-formats the SRAM line.
    void RetranslateUi();

    CustomComboBox1 *const Query_ComboBox;
    CustomComboBox1 *const ProductLine_ComboBox;
    CustomComboBox1 *const MCUSerial_ComboBox;
    CustomComboBox1 *const Device_ComboBox;
    QLineEdit *const Core_LineEdit;
    QLineEdit *const Frequency_LineEdit;
    QLineEdit *const Package_LineEdit;
    QLineEdit *const Flash_LineEdit;
    QLineEdit *const SRAM_LineEdit;
    CustomQTextBrowser *const SerialInfo_TextBrowser;
    // Captions in grid order: search, product line, series, device, core, frequency,
    // package, flash, SRAM.
    QList<QLabel *> Labels;

public slots:
    void ProductLine_ComboBox_IndexChanged(int index);
    void MCUSerial_ComboBox_IndexChanged(int index);
    void Device_ComboBox_IndexChanged(int index);
    void QueryActived(int n);
    void QueryEditingFinished();
    void Open_SerialInfo_Clicked(QUrl infoQUrl);

private:
    const SerialInfo *serialAt(int line, int serial) const;
    const McuInfo *deviceAt(int index) const;
    void showDevice(const McuInfo &device);
    void clearDeviceData();
    void showHelpPage(const QString &serial);
    QString sramText(const McuInfo &device) const;

    const Search m_search;
    QList<ProductLineInfo> m_productLines;
    int m_currentLine = 0;
    int m_currentSerial = 0;
    QString m_helpPage;
    bool m_helpShown = false;   // m_helpPage is in the pane
    bool m_filled = false;
    QLineEdit *m_queryEdit = nullptr;
};
