/*
 * Works the New_Design_Select dialog through its own widgets and checks what it shows and returns.
 * A test sets the language flag where it needs the English side, builds the dialog, changes the
 * choice through the DeviceChooser the dialog hands out, then clicks a button found by object name
 * and reads the getters. The flag is state shared beyond a single dialog, so it is set before the
 * dialog is constructed. The start size is checked without a dialog, by feeding
 * WidgetStyles::StartSize from a table.
 */
#include "StartPageFixture.h"
#include "TestRegistry.h"

#include "app/DeviceChooser.h"
#include "app/New_Design_Select.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/CustomQTextBrowser.h"
#include "widgets/WidgetStyles.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

// Tests that open the dialog declare the fixture first and the dialog second; locals are destroyed
// in reverse, so the dialog is gone before the fixture is torn down.
class TestNewDesignSelect : public QObject
{
    Q_OBJECT
private slots:
    void typedNameOfAnotherLineMovesTheWholeChoice()
    {
        StartPageFixture fx;
        SetUiLanguageFlag(0);
        New_Design_Select dialog;
        dialog.show();
        DeviceChooser *c = dialog.Chooser();
        QCOMPARE(dialog.windowTitle(), QString("New Design"));
        QCOMPARE(c->Labels.at(0)->text(), QString("Device Search:"));
        QCOMPARE(c->ProductLine_ComboBox->currentText(), QString("High performance"));

        QLineEdit *edit = c->Query_ComboBox->lineEdit();
        // setText() does not emit editingFinished, so the signal is emitted by hand below; without
        // it the typed name would not count as a finished entry.
        edit->setText("VN48E033K8T7");
        emit edit->editingFinished();
        QCOMPARE(c->ProductLine_ComboBox->currentIndex(), 1);
        QCOMPARE(c->MCUSerial_ComboBox->currentText(), QString("VN48E033"));
        QCOMPARE(c->Package_LineEdit->text(), QString("LQFP32"));
        QVERIFY(c->CurrentHelpPage().endsWith("VN48E033_Info_EN.htm"));

        dialog.findChild<QPushButton *>("NewDesign_PushButton")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.GetSerialName(), QString("VN48E033"));
        QCOMPARE(dialog.GetDeviceName(), QString("VN48E033K8T7"));
        QCOMPARE(dialog.GetPackageName(), QString("LQFP32"));
    }

    // Leaves the flag untouched and expects the _CH page, while flag 0 gives the _EN page above,
    // so the flag must not be 0 when this test starts.
    void helpPageFollowsTheLanguageFlag()
    {
        StartPageFixture fx;
        New_Design_Select dialog;
        QVERIFY(dialog.Chooser()->CurrentHelpPage().endsWith("VN48C536E/VN48C536E_Info_CH.htm"));
        QCOMPARE(dialog.Chooser()->SerialInfo_TextBrowser->width(), 500);
    }

    void newOnAnEmptyChoiceReturnsEmptyTexts()
    {
        StartPageFixture fx;
        New_Design_Select dialog;
        dialog.Chooser()->ProductLine_ComboBox->setCurrentIndex(2);
        dialog.findChild<QPushButton *>("NewDesign_PushButton")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.GetSerialName().isEmpty());
        QVERIFY(dialog.GetDeviceName().isEmpty());
        QVERIFY(dialog.GetPackageName().isEmpty());
    }

    void dialogLooks()
    {
        StartPageFixture fx;
        SetUiLanguageFlag(0);
        New_Design_Select dialog;
        QVERIFY(dialog.windowFlags() & Qt::CustomizeWindowHint);
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!dialog.windowIcon().isNull());
        for (const char *name : {"NewDesign_PushButton", "Cancel_PushButton"}) {
            auto *button = dialog.findChild<QPushButton *>(name);
            QCOMPARE(button->size(), QSize(100, 30));
            // pointSize() returns -1 for a font sized in pixels, so the button fonts must be set
            // in points.
            QCOMPARE(button->font().pointSize(), 11);
            QVERIFY(button->styleSheet().contains("background-color: rgb(73, 172, 226); color: white; "
                                                  "border-radius:3px;"));
            QVERIFY(button->styleSheet().contains("QPushButton::pressed {background-color: rgb(73, 160, 200);"));
        }
        QCOMPARE(dialog.findChild<QPushButton *>("Cancel_PushButton")->text(), QString("Cancel"));
        QCOMPARE(dialog.findChild<QPushButton *>("NewDesign_PushButton")->text(), QString("New"));
        DeviceChooser *c = dialog.Chooser();
        for (QWidget *field : {static_cast<QWidget *>(c->ProductLine_ComboBox),
                               static_cast<QWidget *>(c->SRAM_LineEdit)}) {
            QCOMPARE(field->font().pointSize(), 10);
            QCOMPARE(field->font().weight(), 55);
        }
        QCOMPARE(c->ProductLine_ComboBox->maxVisibleItems(), 50);
        QCOMPARE(c->Labels.at(8)->text(), QString("SRAM:"));
        QVERIFY(c->SerialInfo_TextBrowser->styleSheet().contains("border-width: 1px; border-color: gray;"));
        auto *area = dialog.findChild<QScrollArea *>();
        QVERIFY(area->widgetResizable());
        // The whole sheet is compared here, so even a changed space fails; the vertical bar below
        // is held only to its opening rule.
        QCOMPARE(area->horizontalScrollBar()->styleSheet(),
                 QString("QScrollBar{background:rgb(217, 233, 246); height:12px;}QScrollBar::handle{background:"
                         "rgb(139, 207, 215); border:2px solid transparent; border-radius:5px;}QScrollBar::handle:"
                         "hover{background:rgb(139, 207, 215);}QScrollBar::sub-line{background:transparent;}"
                         "QScrollBar::add-line{background:transparent;}"));
        QVERIFY(area->verticalScrollBar()->styleSheet().startsWith(
            "QScrollBar{background:rgb(217, 233, 246); width: 12px;}"));
    }

    // The dialog is drawn for 1000 pixels; with wider fonts its content needs more, and the
    // window widens as far as the screen allows instead of hiding the help page.
    void startSizeMakesRoomForWiderContent_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<int>("contentWidth");
        QTest::addColumn<QSize>("size");
        // The four widths agree with min(max(980, content), screen - 20): 900 gives way to 980,
        // 1100 wins over 980, 1100 is cut to 1024 - 20 = 1004, and 980 is cut to 800 - 20 = 780.
        // The height stays 320 on all four screens.
        QTest::newRow("content fits") << QRect(0, 0, 1400, 900) << 900 << QSize(980, 320);
        QTest::newRow("wider content, room on screen") << QRect(0, 0, 1400, 900) << 1100 << QSize(1100, 320);
        QTest::newRow("wider than the screen") << QRect(0, 0, 1024, 768) << 1100 << QSize(1004, 320);
        QTest::newRow("small screen") << QRect(0, 0, 800, 600) << 0 << QSize(780, 320);
    }
    void startSizeMakesRoomForWiderContent()
    {
        // QFETCH looks the columns up by variable name and type, so both must match the addColumn
        // calls.
        QFETCH(QRect, available);
        QFETCH(int, contentWidth);
        QFETCH(QSize, size);
        QCOMPARE(WidgetStyles::StartSize(available, 1000, 400, 300, contentWidth), size);
    }

    // A freshly opened dialog already stands on a device, as the help page test shows, so the
    // empty name means that an offered choice does not reach the getter when the user cancels.
    void cancelRejectsAndKeepsNoResult()
    {
        StartPageFixture fx;
        New_Design_Select dialog;
        dialog.findChild<QPushButton *>("Cancel_PushButton")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.GetDeviceName().isEmpty());
    }
};

FORGE_TEST_CLASS(TestNewDesignSelect)
#include "tst_NewDesignSelect.moc"
