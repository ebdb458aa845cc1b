/*
 * Lets the user pick a device for a new design and keeps the choice in the dialog. The constructor
 * lays the fields of a DeviceChooser out in a grid, puts the result in a scroll area and sizes the
 * dialog from it. New copies the chooser's series, device and package names into members and
 * accepts. Cancel rejects without touching those members, so they describe a choice only after an
 * accepted result.
 */
#include "New_Design_Select.h"

#include "DeviceChooser.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/CustomQTextBrowser.h"
#include "widgets/QWidgetE.h"
#include "widgets/WidgetStyles.h"
#include "services/ForgeResources.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using WidgetStyles::Arial;

New_Design_Select::New_Design_Select(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("New Design"));
    setWindowIcon(ForgeResources::AppIcon());
    // CustomizeWindowHint drops the default title bar hints, leaving the close button as the one
    // button asked for. Closing through it rejects the dialog, as Cancel does.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);

    auto *content = new QWidgetE(this);
    auto *contentLayout = new QVBoxLayout(content);
    auto *group = new QGroupBox(content);
    group->setStyleSheet("QGroupBox {background-color: rgb(255, 255, 255);border-right:4px solid rgb(220, 235, 237); "
                         "border-bottom:4px solid rgb(220, 240, 240); border-radius:5px;} ");
    contentLayout->addWidget(group);

    m_chooser = new DeviceChooser(group);
    const QFont fieldFont = Arial(10, 55);
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_chooser->Query_ComboBox, m_chooser->ProductLine_ComboBox, m_chooser->MCUSerial_ComboBox,
             m_chooser->Device_ComboBox, m_chooser->Core_LineEdit, m_chooser->Frequency_LineEdit,
             m_chooser->Package_LineEdit, m_chooser->Flash_LineEdit, m_chooser->SRAM_LineEdit})
        w->setFont(fieldFont);
    m_chooser->SerialInfo_TextBrowser->setFixedWidth(500);

    const QString buttonStyle = "QPushButton {background-color: rgb(73, 172, 226); color: white; border-radius:3px;}"
                                "QPushButton::pressed {background-color: rgb(73, 160, 200); color: white; "
                                "border-radius:3px;padding-left:2px;padding-top:2px;}";
    m_newButton = new QPushButton(tr("New"), group);
    m_newButton->setObjectName("NewDesign_PushButton");
    m_cancelButton = new QPushButton(tr("Cancel"), group);
    m_cancelButton->setObjectName("Cancel_PushButton");
    for (QPushButton *b : {m_newButton, m_cancelButton}) {
        b->setFont(Arial(11));
        b->setFixedSize(100, 30);
        b->setStyleSheet(buttonStyle);
    }

    // Columns: caption, gap, two control columns, gap, help page.
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setVerticalSpacing(10);
    QWidget *const controls[] = {m_chooser->Query_ComboBox,   m_chooser->ProductLine_ComboBox,
                                 m_chooser->MCUSerial_ComboBox, m_chooser->Device_ComboBox,
                                 m_chooser->Core_LineEdit,    m_chooser->Frequency_LineEdit,
                                 m_chooser->Package_LineEdit, m_chooser->Flash_LineEdit,
                                 m_chooser->SRAM_LineEdit};
    // Grid row of each field: row 1 is left out for the 10 pixel spacer that sets the search field
    // apart, so entry 0 lands in row 0, entry 1 in row 2 and entry 8 in row 9. Labels, controls
    // and rows are matched by index and must keep the same order.
    const int rows[] = {0, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 9; ++i) {
        grid->addWidget(m_chooser->Labels.at(i), rows[i], 0);
        // Spans columns 2 and 3, which the New and Cancel buttons share side by side in row 11.
        grid->addWidget(controls[i], rows[i], 2, 1, 2);
    }
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 1);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 4);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Fixed, QSizePolicy::Fixed), 1, 0);
    // Ten rows high, from 0 to 9, so the help page ends level with the last field.
    grid->addWidget(m_chooser->SerialInfo_TextBrowser, 0, 5, 10, 1);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), 10, 0);
    grid->addWidget(m_newButton, 11, 2);
    grid->addWidget(m_cancelButton, 11, 3);

    WidgetStyles::FillWithScrollArea(this, content);
    // Measures the content, so it has to come after the grid is filled.
    resize(WidgetStyles::StartSize(1000, 400, content->height(), content->minimumSizeHint().width()));

    connect(m_newButton, &QPushButton::clicked, this, &New_Design_Select::NewDesign_PushButton_Clicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &New_Design_Select::Cancel_PushButton_Clicked);
}

void New_Design_Select::NewDesign_PushButton_Clicked()
{
    // Copied before accept, because accept ends the dialog and emits its signals, and whoever
    // reacts to them may read the names at once.
    m_serialName = m_chooser->SerialName();
    m_deviceName = m_chooser->DeviceName();
    m_packageName = m_chooser->PackageName();
    accept();
}

void New_Design_Select::Cancel_PushButton_Clicked()
{
    reject();
}
