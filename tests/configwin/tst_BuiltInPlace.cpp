#include "TestRegistry.h"
#include "widgets/WidgetStyles.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTest>

// Widgets built inside a styled window look as they did when they were built apart and moved in.
class TestBuiltInPlace : public QObject
{
    Q_OBJECT
private slots:
    void groupBoxTakesTheFrameOfItsOwnSheet()
    {
        const QString sheet = "QGroupBox {background-color: white; border-right: 4px solid gray; "
                              "border-bottom: 4px solid gray; border-radius: 5px;}";
        QWidget window;
        window.setStyleSheet("QWidget::Widget {background-color: rgb(238, 245, 247);}");
        auto *moved = new QGroupBox;
        moved->setStyleSheet(sheet);
        moved->setParent(&window);
        auto *inPlace = new QGroupBox(&window);
        inPlace->setStyleSheet(sheet);
        // Unnoticed, the frame is the one worked out before the sheet was set.
        QVERIFY(inPlace->contentsMargins() != moved->contentsMargins());
        WidgetStyles::NoticeStyleSheets(&window);
        QCOMPARE(inPlace->contentsMargins(), moved->contentsMargins());
    }

    // Widgets styled only by their parents' sheets need nothing more: built in place they come
    // out as a moved tree does, so noticing passes them by.
    void widgetsWithoutASheetOfTheirOwnNeedNothing()
    {
        QWidget window;
        window.setStyleSheet("QWidget::Widget {background-color: rgb(238, 245, 247);}"
                             "QPushButton {padding: 9px; border: 3px solid gray;} QGroupBox {border: 5px solid gray;}");
        auto *movedBox = new QGroupBox;
        auto *movedButton = new QPushButton("Text", movedBox);
        movedBox->setParent(&window);
        auto *box = new QGroupBox(&window);
        auto *button = new QPushButton("Text", box);
        WidgetStyles::NoticeStyleSheets(&window);
        movedBox->ensurePolished();
        box->ensurePolished();
        QCOMPARE(box->contentsMargins(), movedBox->contentsMargins());
        QCOMPARE(button->sizeHint(), movedButton->sizeHint());
        QCOMPARE(button->minimumSizeHint(), movedButton->minimumSizeHint());
    }
};

FORGE_TEST_CLASS(TestBuiltInPlace)
#include "tst_BuiltInPlace.moc"
