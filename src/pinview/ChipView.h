#pragma once

#include "chipdb/DeviceRecords.h"
#include "chipdb/ModeRecords.h"
#include "design/DevicePinInfo.h"
#include "pinview/PackageOutline.h"
#include "design/PinAssignmentEngine.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

class PinGraphicsView;
class PinQGraphicsRectItem;
class PinQGraphicsTextItem;
class PinQGraphicsTextItemConfigedInfo;
class QGraphicsRectItemEXT;
class QAction;
class QComboBox;
class QGraphicsScene;
class QLabel;
class QToolBar;

// The pin view of an open design: draws the package with its pins in a zoomable view, and is
// the one object through which the system changes pins. Each pin-changing slot ends the pin
// highlights, runs the engine operation, redraws the pins from the model and announces the
// new pin-out once with SendAllConfigedSignals.
class ChipView : public QWidget
{
    Q_OBJECT
public:
    ChipView(DevicePinInfo *model, QWidget *parent = nullptr);
    ~ChipView() override;

    QSize m_size; // preferred size, set by the window
    QSize sizeHint() const override { return m_size; }

    DevicePinInfo *PinModel() const { return m_model; }
    PinAssignmentEngine &Engine() { return m_engine; }

    // The window's names for the retranslation and the re-announcement.
    void RetranslateUi() { RetranslatePackageView(); }
    void ResendAllConfigedSignals() { RefreshAllConfigedSignals(); }
    void RetranslatePackageView();
    void RefreshAllConfigedSignals();
    // After the window wrote states and I/O modes straight into the model (a design opened):
    // free peripheral functions lose their I/O mode, then every pin item is redrawn.
    void RefreshPinItems();
    // The drawing follows the model: labels of free functions go, shared-pin flags, items.
    void RefreshPinDisplay();

    QList<MCUPinsBaseInfo> GetPinRecordsByNum(int pinNum) const { return m_engine.GetPinRecordsByNum(pinNum); }
    QStringList BuildPinSearchList() const { return m_engine.BuildPinSearchList(); }
    PinQGraphicsRectItem *FindPinRectItem(int pinNum) const;
    PinQGraphicsTextItem *FindPinNameTextItem(int pinNum) const;
    PinQGraphicsTextItemConfigedInfo *FindPinConfigedInfoItem(int pinNum) const;
    PinQGraphicsTextItem *FindPinNumberTextItem(int pinNum) const;
    PinQGraphicsTextItem *FindPinQueryMarkItem(int pinNum) const;

    // Every pin item ends its search highlight and closes an open label box.
    void ClearPinHighlights();
    // Whether a grouped signal may be chosen on the pin from its menu.
    bool CheckSignalGroupSwitch(const QString &signal, const QString &pinName) const;
    // Before records that move a signal group are handed over: when the move would free
    // functions in use on other pins, the user is asked, naming each. False for "No", with
    // every pin item showing the model again.
    bool ConfirmPinChanges(const QList<MCUPinsBaseInfo> &records);
    // Switch a remap setting and rebuild the items of the pins it exchanges; emits nothing.
    void ApplyPinRemap(bool remap);
    void ApplyPinRemap1(bool remap);

    static QSize GetTextSize(const QString &text, const QFont &font);
    // Registers the font of the marks a peripheral page's selection puts on its pins (reading and
    // parsing the font file), ahead of the first page selected.
    static void PrepareQueryMarkFont();

    // Read by tests and the window.
    PinGraphicsView *GraphicsView() const { return m_view; }
    QGraphicsScene *Scene() const { return m_scene; }
    QGraphicsRectItemEXT *PackageBody() const { return m_body; }
    QComboBox *SearchBox() const { return m_searchBox; }
    const QList<PinQGraphicsRectItem *> &PinRectItems() const { return m_pinRects; }
    const QList<PinQGraphicsTextItem *> &PinNameTextItems() const { return m_pinNameTexts; }
    const QList<PinQGraphicsTextItem *> &PinNumberTextItems() const { return m_pinNumberTexts; }
    const QList<PinQGraphicsTextItemConfigedInfo *> &ConfigedInfoItems() const { return m_configedTexts; }
    const QList<PinQGraphicsTextItem *> &QueryMarkItems() const { return m_queryMarks; }
    const PackageOutline &Outline() const { return m_outline; }
    QSize BodySize() const { return QSize(m_bodyWidth, m_bodyHeight); }
    bool PinNumbersShown() const { return pinNumberDisplay; }
    QString LastQueryIPName() const { return lastQueryIPName; }
    QList<QAction *> ToolActions() const;
    // The smallest scale the package is fitted to its view at; in a smaller view it scrolls.
    static constexpr double SmallestFittedScale = 0.6;

signals:
    void SendPinCurrentSignal(QString signalInfo, int pinNum);
    void SendAllConfigedSignals(DevicePinInfo *model, bool updateControlFlag, QString sendIPName);

public slots:
    void ZoomIn();
    void ZoomOut();
    void ZoomReset();
    void Rotated_Clockwise();
    void Rotated_AnitClockwise();
    void RedrawScene();
    void UpdatePinConfigInfoSlot(QList<MCUPinsBaseInfo> pinBaseInfoList);
    void UpdatePinConfigInfoUserLabel(MCUPinsBaseInfo pinBaseInfo);
    void AllConfigReset();
    void ReciveIPPinSignals(QList<ModeSignal> ipAllPinSignals, QList<ModeSignal> ipValidPinSignals,
                            bool updateControlFlag, QString sendIPName);
    void ReciveClearIPPinSignals(QList<ModeSignal> ipAllPinSignals, bool updateControlFlag, QString sendIPName);
    void ReceiveGPIOQuerySignals(QString pinName, QString pinSignal);
    void QueryActived(int n);
    void QueryEditingFinished();
    void ReceivePinRemapFlag(bool remap);
    void ReceivePinRemapFlag1(bool remap);
    void ReceiveGPIOSignalsUserLabelChange(QString pinName, QString pinSignal, QString userLabel);
    void SetQueryInfo(QString queryInfo, int pinNum);
    void SetImmediatelyQueryInfo(QString queryInfo, int pinNum);
    void SwitchPinNumDisplay();
    void ReceiveSignalPinNameChange(QString pinName, QString signalName);
    void ReceiveQueryIPSignal(QString IPName);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void NewScene();
    // Until the user zooms or moves the view, it shows the whole package with its labels (never
    // larger than drawn), in its middle.
    void FitPackage();
    void DrawPackage();
    QGraphicsRectItemEXT *DrawPackageBody(bool innerFrame);
    void DrawPinOneMark();
    void DrawChipNameTexts();
    void DrawLogo();
    void AddPinItems(const PinPlacement &place);
    QFont PinFont(int pixelSize);
    PinQGraphicsTextItem *CreatePinNameText(const QList<MCUPinsBaseInfo> &records, int pixelSize, int side);
    PinQGraphicsTextItem *CreatePinNumberText(const QList<MCUPinsBaseInfo> &records, int pixelSize, int side);
    PinQGraphicsTextItem *CreatePinQueryMark(const QList<MCUPinsBaseInfo> &records, int side);
    PinQGraphicsTextItemConfigedInfo *CreatePinConfigedInfoText(const QList<MCUPinsBaseInfo> &records,
                                                                int pixelSize, int side);
    // Built inside the bottom bar that holds them.
    void BuildPackageToolBars(QWidget *bar);
    void BuildSearchBox(QWidget *bar);
    void RebuildSearchList();
    void ShowPinNumbers();
    void CloseLabelDialogs();
    // Query every pin exactly, and by substring when nothing matched exactly.
    void QueryPins(const QString &text);
    void ShowQueryText(const QString &queryInfo);
    void RefreshRemappedPins(const QList<int> &pinNums);
    // The items of one pin number take its active records (none: the pin shows nothing).
    void RefreshRemappedPinItems(int pinNum, const QList<MCUPinsBaseInfo> &records);
    void RefreshRemappedPinMarks(int pinNum, const QList<MCUPinsBaseInfo> &records);
    void SetPinNameText(int pinNum, const QList<MCUPinsBaseInfo> &records);
    void SetConfiguredTextPins(int pinNum, const QList<MCUPinsBaseInfo> &records);
    void PlacePinConfigedInfo(PinQGraphicsRectItem *rect, PinQGraphicsTextItem *name,
                              PinQGraphicsTextItemConfigedInfo *configed, const QList<MCUPinsBaseInfo> &records);
    void UpdatePinNameColor(PinQGraphicsTextItem *name, const QList<MCUPinsBaseInfo> &records);

    PackageOutline m_outline;
    int xPinNum = 0;
    int yPinNum = 0;
    int PinNums = 0;
    QString Package;
    QString MCUName;
    DevicePinInfo *m_model;
    PinAssignmentEngine m_engine;
    int m_bodyHeight = 0;
    int m_bodyWidth = 0;
    PinGraphicsView *m_view = nullptr;
    QGraphicsScene *m_scene = nullptr;
    QGraphicsRectItemEXT *m_body = nullptr;
    QList<PinQGraphicsRectItem *> m_pinRects;
    QList<PinQGraphicsTextItem *> m_pinNameTexts;
    QList<PinQGraphicsTextItem *> m_pinNumberTexts;
    QList<PinQGraphicsTextItemConfigedInfo *> m_configedTexts;
    QList<PinQGraphicsTextItem *> m_queryMarks;
    QHash<int, QFont> m_pinFonts;
    bool pinNumberDisplay = false;
    QLabel *m_title = nullptr;
    QToolBar *m_zoomToolBar = nullptr;
    QAction *m_zoomInAction = nullptr;
    QAction *m_zoomOutAction = nullptr;
    QAction *m_zoomResetAction = nullptr;
    QAction *m_rotateClockwiseAction = nullptr;
    QAction *m_rotateAntiClockwiseAction = nullptr;
    QToolBar *m_searchToolBar = nullptr;
    QAction *m_searchAction = nullptr;
    QComboBox *m_searchBox = nullptr;
    // The words the search box lists, sorted, and what they were made of.
    QStringList m_searchWords;
    QString m_searchWordsKey;
    QString lastQueryIPName;
};
