#pragma once

#include "ClockPageSpec.h"
#include "clock/ClockTreeModel.h"

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class CustomComboBox1;
class PinGraphicsView;
class QButtonGroup;
class QDialog;
class QGraphicsProxyWidget;
class QGraphicsScene;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QMouseEvent;
class QTimer;
class QXmlStreamWriter;

// The base of every clock page: the page's clock model, the scene with the static drawing of
// its chip kind, the zoomable view, the builders that put widgets on the drawing, and the
// interpreter of a page's tables (ClockPageSpec). The page contract is virtual here with
// answers of a page that lacks an operation; the facade reaches every page through it.
class VN48MCUPLL : public QWidget
{
    Q_OBJECT
public:
    // The period of the tick at which a page tells the pages what changed.
    static constexpr int TickMs = 500;

    VN48MCUPLL(int chipKind, QWidget *parent = nullptr);
    ~VN48MCUPLL() override;

    int ChipKind() const { return chipKind; }
    ClockTreeModel &Model() { return model; }
    const ClockTreeModel &Model() const { return model; }
    QGraphicsScene *Scene() const { return scene; }
    PinGraphicsView *View() const { return view; }

    // ---- drawing primitives ----
    void DrawArc(int x, int y);
    void DrawDot(int x, int y);
    void DrawMuxLeft(int x, int y, int height);
    void DrawMuxRight(int x, int y, int height);

    // ---- widget builders; each widget sits alone in a holder placed in the scene ----
    CustomComboBox1 *CreateComboBox(int x, int y, int width, int z);
    CustomComboBox1 *CreateComboBoxWithProxy(int x, int y, int width, int z, QGraphicsProxyWidget **proxy);
    QLineEdit *CreateLineEdit(QString text, int x, int y, int maxWidth);
    QLineEdit *CreateLineEditWithProxy(QString text, int x, int y, QGraphicsProxyWidget **proxy);
    QLabel *CreateLabel(QString text, int x, int y, int pointSize, int weight);
    QLabel *CreateLabelWithProxy(QString text, int x, int y, int pointSize, int weight, QGraphicsProxyWidget **proxy);
    // A caption stacked at depth z.
    QLabel *CreateLabelAt(QString text, int x, int y, int z, int pointSize, int weight,
                          QGraphicsProxyWidget **proxy = nullptr);
    QRadioButton *CreateRadioButton(int x, int y);
    QLineEdit *CreateFrequencyBox(int x, int y);
    QLineEdit *CreateLabeledFrequencyBox(QString caption, int x, int y, int pointSize);
    QPushButton *CreateListButton(int x, int y);
    QDialog *CreateBusPeripheralList(QStringList names, int x, int y, int spacing, qreal z = 2);
    static void SetLabelTextColor(QWidget *widget, QColor color);
    static void SetLineEditTextColor(QWidget *widget, QColor color);

    void ZoomIn();
    void ZoomOut();
    void ZoomReset();

    // ---- the page contract ----
    // A page with tables runs its rules (below); a page without answers as one that lacks
    // the operation.
    virtual bool CheckClockConfig() { return spec && RunChecks(); }
    virtual void ResetConfig()
    {
        if (spec)
            ResetToDefaults();
    }
    // Right after the page is made: what a reset would do. A page whose construction sets the
    // defaults only announces them, as a reset would, without setting them all again.
    virtual void AnnounceDefaults()
    {
        if (spec)
            AnnounceShownDefaults();
        else
            ResetConfig();
    }
    // While held (a design being opened, what a page made late was told replayed to it), a PLL
    // factor that breaks the PLL's ranges is not asked about: the states on the way are no
    // design's. The last release checks the factors once when a question was held back.
    void HoldQuestions(bool hold);
    virtual void LoadClockConfig(QString designFilePath)
    {
        if (spec)
            LoadFromValues(ReadClockElement(designFilePath));
    }
    // The values of a design file's clock element, by key, read in one pass over the file (none
    // at all when the file holds no such element).
    static QHash<QString, QString> ReadClockElement(const QString &designFilePath);
    // LoadClockConfig with the element read before (a page made after the design was opened).
    void LoadClockValues(const QHash<QString, QString> &values)
    {
        if (spec)
            LoadFromValues(values);
    }
    // The one writer of a page's element: its settings in the order of its tables.
    virtual bool SaveClockConfig(QString /*seriesName*/, QXmlStreamWriter *writer)
    {
        return spec && SaveSettings(writer);
    }
    virtual void RetranslateUi()
    {
        if (spec)
            RetranslatePage();
    }
    virtual double GetIPClock(QString ipName) const;
    virtual QString GetRTCClockSource() const { return model.GetRTCClockSource(); }
    virtual void SetADC1Enable(bool enable)
    {
        if (spec)
            SetAdcEnable(0, enable);
    }
    virtual void SetADC2Enable(bool) {}
    virtual void SetADC3Enable(bool) {}
    // A peripheral whose clock the page selects: its selector follows it.
    virtual void SetCAN1Enable(bool enable) { SetPeripheralClockEnabled("CAN1", enable); }
    virtual void SetCAN2Enable(bool enable) { SetPeripheralClockEnabled("CAN2", enable); }
    virtual void SetCAN3Enable(bool enable) { SetPeripheralClockEnabled("CAN3", enable); }
    virtual void SetI2C1Enable(bool enable) { SetPeripheralClockEnabled("I2C1", enable); }
    virtual void SetI2SF5Enable(bool enable) { SetPeripheralClockEnabled("I2SF5", enable); }
    virtual void SetUSART1Enable(bool enable) { SetPeripheralClockEnabled("USART1", enable); }
    virtual void SetUSART2Enable(bool enable) { SetPeripheralClockEnabled("USART2", enable); }
    virtual void SetUSART3Enable(bool enable) { SetPeripheralClockEnabled("USART3", enable); }
    virtual void SetUSBEnable(bool enable)
    {
        if (spec)
            SetUsbEnabled(enable);
    }
    // The OTG controllers of the FP/FU pages: USB is in use with either (with the full-speed one
    // alone where the page's high-speed controller has a clock of its own).
    virtual void SetUSBOTGFS1Enable(bool enable)
    {
        if (spec)
            SetUsbOtgEnabled(enable, usbOtgHs1Enabled);
    }
    virtual void SetUSBOTGFS2Enable(bool) {}
    virtual void SetUSBOTGHS1Enable(bool enable)
    {
        if (spec)
            SetUsbOtgEnabled(usbOtgFs1Enabled, enable);
    }
    virtual void SetFreeRTOSEnable(bool enable)
    {
        if (spec)
            SetFreeRtosEnabled(enable);
    }
    virtual void SetHextEnable(bool enable)
    {
        if (spec)
            SetHextEnabled(enable);
    }
    virtual void SetHextBypass(bool bypass)
    {
        if (spec)
            SetHextBypassed(bypass);
    }
    virtual void SetLextEnable(bool enable)
    {
        if (spec)
            SetLextEnabled(enable);
    }
    virtual void SetLextBypass(bool bypass)
    {
        if (spec)
            SetLextBypassed(bypass);
    }
    virtual void SetClockOutPin(int pin)
    {
        if (spec)
            SetClockOutPinNumber(pin);
    }
    virtual void SetClockOut1Pin(int) {}
    virtual void SetClockOut2Pin(int) {}
    // A setting of a design file that could not be used: its key, its text and what stands instead.
    struct LoadNote {
        QString key;
        QString text;
        QString used;
        QString message; // set: the whole line the design's opening tells, in the page's language
        bool twice = false; // the file holds the setting twice over, `also` as its second text
        QString also;
        bool fromPins = false; // a state the pins and peripherals give, not the file
    };
    // The notes of the loads since the last call, each once.
    QList<LoadNote> TakeLoadNotes();

    // ---- the page's tables ----
    // While one lives, a page made builds its widgets only when BuildInSlice asks: an idle step
    // that makes the page holds a click up for a slice, not for the whole drawing.
    class BuildLater
    {
    public:
        BuildLater() { ++buildLater; }
        ~BuildLater() { --buildLater; }
        BuildLater(const BuildLater &) = delete;
        BuildLater &operator=(const BuildLater &) = delete;
    };
    // Builds the widgets of a page made under a BuildLater for up to the budget (all when
    // negative), then the rest of its making; true once the page is built.
    bool BuildInSlice(qint64 budgetNs);
    bool IsBuilt() const { return !buildPending; }

    // The widget of that objectName, null when the page has none. The page's widgets are put
    // on its drawing first, as when it is shown: a caller sees them where the user would.
    QWidget *Widget(const char *name) const
    {
        const_cast<VN48MCUPLL *>(this)->PlaceWidgets();
        return Part(name);
    }
    template <typename T>
    T *W(const char *name) const { return qobject_cast<T *>(Widget(name)); }
    // The names of the widgets of the page's tables.
    QStringList WidgetNames() const { return widgets.keys(); }
    // Puts the widgets of the page's tables on the drawing; done once, when the page is first
    // shown or an outside caller asks for one of them.
    void PlaceWidgets();
    // The same in slices of idle time, so that a first showing later finds them placed (on X11
    // each embedded widget asks the display server for a window of its own).
    void PlaceWidgetsInIdleTime();
    // A slice of the page's work in idle time (its widgets built, then placed): a click waits for
    // one at most.
    static constexpr qint64 IdleSliceNs = 2'000'000;
    // One slice of the placing, for a caller's own idle steps; true while widgets wait.
    bool PlaceWidgetsInSlice() { return !PlaceWaitingWidgets(IdleSliceNs); }
    // False while the tables' widgets wait, unplaced, for the page to be shown.
    bool WidgetsPlaced() const { return pending.isEmpty() && !popupsWaiting; }
    // The one window behind the drawing's widgets (null until the first is placed): each widget's
    // holder is a plain child of it, embedded in the scene on its own.
    QWidget *WidgetLayer() const { return widgetLayer; }
    // Every text the page translates in its own context: the tables' and the page's own.
    QStringList TranslatableTexts() const;
    // A text of the page's tables, translated in the page class's context.
    QString PageText(const char *text) const;
    // A refused typed value: the page's message, then the allowed range and the text typed.
    QString RangeErrorText(const char *message, double low, double high, const QString &typed,
                           const char *unit = "MHz") const;

    // A clock the page shows beyond a limit that makes the design wrong.
    struct LimitBreak {
        QString clock; // "The APB1 clock", in the page's language
        double value;
        double limit;
        bool below;    // under a lower limit
        bool askOnly;  // the check before generation asks whether to go on (the ADC clock)
    };
    // The limit the page holds that clock to (the first box showing it that raises the error);
    // infinite when no box does.
    double LimitOfClock(clockspec::ClockValue value) const;
    // Every clock beyond its limit as the page shows it now, each clock once.
    QList<LimitBreak> LimitBreaks() const;
    // One line per clock: what it is and the limit it breaks.
    QString LimitBreakText(const QList<LimitBreak> &breaks) const;

    // ---- operations shared by the page classes ----
    // Colour and background of a typed HEXT value: black within 4 to 25 MHz, red outside;
    // light green while it equals the model's HEXT (five decimals), light yellow otherwise.
    void ShowHextText(QLineEdit *edit, const QString &text);
    // The "/" (M) or "*" (N) boxes of the M/N pages: the prefix is kept in the text, the
    // background tells whether the number is the model's, the colour whether it is in range.
    void ShowPrefixedNumber(QLineEdit *edit, const QString &text, QChar prefix, int modelValue, int low, int high);
    // A selector of a caption and two radios, blue and enabled or grey and disabled.
    static void SetSelectorEnabled(QWidget *caption, QRadioButton *first, QRadioButton *second, bool enable);
    // The PLL source selector: the HEXT radio only while the HEXT pins are configured.
    void SetPllSourceSelectorEnabled(QWidget *caption, QRadioButton *hextRadio, QRadioButton *hickRadio, bool enable);
    // The selector of the divided HEXT: only while enabled and the HEXT pins are configured.
    void SetHextDivSelectorEnabled(QWidget *caption, QRadioButton *first, QRadioButton *second, bool enable);
    static void SetRadioLook(QRadioButton *radio, bool blue);
    // Sets a style sheet unless the widget has it already: each new sheet polishes the widget anew.
    static void SetStyle(QWidget *widget, const QString &sheet);
    // HICK as the M/N pages route it: 48 MHz when USB, the system clock or the PLL take
    // the 48 MHz output, else 8 MHz.
    double GetHickClock(const QRadioButton *usbFromHick, const QRadioButton *sclkFromHick,
                        const QRadioButton *hick48ToSclk, const QRadioButton *sclkFromPll,
                        const QRadioButton *pllFromHick) const;
    // The HICK divider and box follow the system clock's HICK radio.
    static void UpdateHickState(bool sclkFromHick, QWidget *divCaption, CustomComboBox1 *divCombo,
                                QWidget *hickCaption, QLineEdit *hickBox);
    // The PLL configuration word of the M/N pages, "0x" and eight lower-case digits.
    QString GetPllConfigHex() const;
    // The CRM_PLLCFG word of the M/N/FP/FU pages: ms, ns, the fp and fu codes, USB from the PLL and
    // the HEXT source, as "0x" and eight lower-case digits.
    QString GetPllCfgText() const;
    // The PLL word of the PLL-mode pages: 0x80000000 | ns << 8 | ms << 4 | the code of fr, as
    // "0x" and eight lower-case digits.
    QString GetPllRegisterText() const;

    // ---- what a page decides by its selections (its tables name the radios) ----
    bool ReadHextInput(double &out);
    bool ReadSclkInput(double &out);
    // The HEXT or system clock box shows again the model's clock (after a refusal).
    void RestoreTypedBox(const char *name);
    // Takes the typed HEXT into the model when `needed`; false when the box refused it.
    bool TakeHextInput(bool needed);
    bool ValidateHextIfUsed();
    // The inputs the current selections need, checked (a failure has shown its box).
    virtual bool ValidateInputs() { return ValidateHextIfUsed(); }
    // A PLL factor typed into its box that the model did not take (a correction refused).
    virtual bool TypedFactorRefused() const { return false; }
    // Before generation: the inputs checked again, a break already asked about asked once more.
    virtual bool ValidateInputsToGenerate() { return ValidateInputs(); }
    // "Apply": validates, recomputes the tree and shows it, or reports the error.
    void RecomputeAndShow();
    // After a change of source or PLL path: the factors searched for the selection, then shown.
    void RecomputeForSclkSource();
    // The PLL widgets from the model's factors.
    virtual void SyncPllWidgets() { SyncPllMultCombo(); }
    void SyncPllMultCombo();
    void SyncApbDividerWidgets();
    void UpdateClockDisplay();
    void UpdateClockOutDisplay();
    void UpdateRtcDisplay();
    void UpdateEnabledParts();
    bool HextInUse() const;
    bool PllInUse() const;
    bool IsAdcEnabled() const { return adcEnabled; }
    int ClockOutPin() const { return clockOutPin; }
    // Moves, stacks and shows the widgets of the selector's layout for that item.
    void ApplyLayout(const char *selector, int index);
    // Where a widget's holder stands on the drawing, also while it waits to be placed.
    QPointF PlaceOfWidget(const char *name) const;
    qreal DepthOfWidget(const char *name) const;

    bool IsClockChangedPending() const { return clockChangedPending; }
    bool IsUsbSourceChangedPending() const { return usbSourceChangedPending; }
    // Tells now what waits for the next tick (at most one notification of each kind). A clock
    // change is told only when a clock the pages can ask for differs from what they were last told.
    void FlushPendingSignals();

    // The slots of the widgets the series' tables share, named as their connection rows name
    // them; a page without the widget never has the slot connected. The slots of one group's
    // own widgets are its base's (PllMultiplierPage, PllFactorPage).
public slots:
    void HandleTimeout() { FlushPendingSignals(); }
    void rtcsel_RadioButton_checkSlot(bool) { RtcSelClicked(); }
    void rtcdiv_ComboBox_currentIndexChanged(int index) { RtcDivChanged(index); }
    void hext_LineEdit_returnPressed() { HextReturnPressed(); }
    void hext_LineEdit_textChanged(QString text) { HextTextChanged(text); }
    void pllhextdiv_RadioButton_checkSlot(bool) { PllHextDivClicked(); }
    void pllmult_ComboBox_currentIndexChanged(int index) { PllMultChanged(index); }
    void pllfu_ComboBox_currentIndexChanged(int index) { PllFuChanged(index); }
    void pllrcs_RadioButton_checkSlot(bool) { PllRcsClicked(); }
    void sclkselecthext_RadioButton_checkSlot(bool Flag) { SclkHextToggled(Flag); }
    void sclkselectpll_RadioButton_checkSlot(bool Flag) { SclkPllToggled(Flag); }
    void sclkselecthick_RadioButton_checkSlot(bool Flag) { SclkHickToggled(Flag); }
    void sclkhextdiv_ComboBox_currentIndexChanged(int index) { SettingComboChanged("sclkhextdiv_ComboBox", index); }
    void sclkhickdiv_ComboBox_currentIndexChanged(int index) { SettingComboChanged("sclkhickdiv_ComboBox", index); }
    void hickdiv_ComboBox_currentIndexChanged(int index) { SettingComboChanged("sclkhickdiv_ComboBox", index); }
    void ahbdiv_ComboBox_currentIndexChanged(int index) { AhbDivChanged(index); }
    void apb1div_ComboBox_currentIndexChanged(int index) { Apb1DivChanged(index); }
    void apb2div_ComboBox_currentIndexChanged(int index) { Apb2DivChanged(index); }
    void apb3div_ComboBox_currentIndexChanged(int index) { Apb3DivChanged(index); }
    void systicdiv_ComboBox_currentIndexChanged(int index) { SystickDivChanged(index); }
    void toadcdiv_ComboBox_currentIndexChanged(int index) { AdcDivChanged(index); }
    void usbdiv_ComboBox_currentIndexChanged(int index) { UsbDivChanged(index); }
    void hicktousb_RadioButton_checkSlot(bool) { HickToUsbToggled(); }
    void hicktosclk_RadioButton_checkSlot(bool) { HickToSclkToggled(); }
    void clkout_RadioButton_checkSlot(bool Flag) { ClkoutToggled(Flag); }
    void clkout1_RadioButton_checkSlot(bool Flag) { ClockOutGroupToggled(0, Flag); }
    void clkout2_RadioButton_checkSlot(bool Flag) { ClockOutGroupToggled(1, Flag); }
    void clockoutdiv_ComboBox_currentIndexChanged(int index) { ClockOutDivChanged(index); }
    void clockoutdiv1_ComboBox_currentIndexChanged(int index) { SettingComboChanged("clockoutdiv1_ComboBox", index); }
    void clockoutdiv2_ComboBox_currentIndexChanged(int index) { SettingComboChanged("clockoutdiv2_ComboBox", index); }
    void clockout1div1_ComboBox_currentIndexChanged(int index) { SettingComboChanged("clockout1div1_ComboBox", index); }
    void clockout1div2_ComboBox_currentIndexChanged(int index) { SettingComboChanged("clockout1div2_ComboBox", index); }
    void clockout2div1_ComboBox_currentIndexChanged(int index) { SettingComboChanged("clockout2div1_ComboBox", index); }
    void clockout2div2_ComboBox_currentIndexChanged(int index) { SettingComboChanged("clockout2div2_ComboBox", index); }
    void sclk_LineEdit_returnPressed() { SclkReturnPressed(); }
    void sclk_LineEdit_textChanged(QString text) { SclkTextChanged(text); }
    void toapb1peripheral_List_Button_checkSlot() { ListButtonClicked("toapb1peripheral_List_Button"); }
    void toapb1tmr_List_Button_checkSlot() { ListButtonClicked("toapb1tmr_List_Button"); }
    void toapb2peripheral_List_Button_checkSlot() { ListButtonClicked("toapb2peripheral_List_Button"); }
    void toapb2tmr_List_Button_checkSlot() { ListButtonClicked("toapb2tmr_List_Button"); }
    // The peripheral clock selectors; a CAN selector runs once, for the radio that comes on.
    void adcclocksel_RadioButton_checkSlot(bool) { PeripheralClockToggled("adcclocksel"); }
    void i2c1clocksel_RadioButton_checkSlot(bool) { PeripheralClockToggled("i2c1clocksel"); }
    void i2sf5clocksel_RadioButton_checkSlot(bool) { PeripheralClockToggled("i2sf5clocksel"); }
    void i2sf5_LineEdit_textChanged(QString) { TypedClockTextChanged(); }
    void usart1clocksel_RadioButton_checkSlot(bool) { PeripheralClockToggled("usart1clocksel"); }
    void usart2clocksel_RadioButton_checkSlot(bool) { PeripheralClockToggled("usart2clocksel"); }
    void usart3clocksel_RadioButton_checkSlot(bool) { PeripheralClockToggled("usart3clocksel"); }
    void canclocksel_RadioButton_checkSlot(bool Flag) { PeripheralClockOn("canclocksel", Flag); }
    void can1clocksel_RadioButton_checkSlot(bool Flag) { PeripheralClockOn("can1clocksel", Flag); }
    void can2clocksel_RadioButton_checkSlot(bool Flag) { PeripheralClockOn("can2clocksel", Flag); }
    void can3clocksel_RadioButton_checkSlot(bool Flag) { PeripheralClockOn("can3clocksel", Flag); }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The page's own reach to its widgets: placed or not, they hold the page's state.
    QWidget *Part(const char *name) const { return widgets.value(QLatin1String(name)); }
    template <typename T>
    T *PartAs(const char *name) const { return qobject_cast<T *>(Part(name)); }

    // ---- interpreter of the page's tables ----
    void BuildWidgets(const clockspec::ClockPageSpec &pageSpec);
    void ConnectWidgets();
    void ApplyToolTips();
    // Writes the display rows shown before the U output's divider is selected, or those after it;
    // true when a value beyond its limit raises the error.
    bool ShowDisplayRows(bool afterPllFu);
    double ClockValueOf(clockspec::ClockValue value) const;
    // HICK as the page routes it: by its hick48 rows, else as the model holds it.
    double HickOutClock() const;
    virtual bool PageFlagOf(clockspec::PageFlag flag) const;
    double LimitOf(clockspec::Limit limit, double fixed) const;
    bool RunChecks();
    bool SaveSettings(QXmlStreamWriter *writer) const;
    // The text a save writes for the setting.
    QString SavedText(const clockspec::Setting &setting) const;
    static QString DuplicateKey(const QString &key);
    // The key that marks a file holding the clock element at all, empty or not.
    static QString ElementPresentKey();
    // After a load: the settings the page did not take as the file holds them.
    void NoteChangedSettings(const QHash<QString, QString> &values);
    // Takes every setting from the values by key; a missing key reads as an empty text.
    void LoadSettings(const QHash<QString, QString> &values);
    void ApplyDefaults(const clockspec::Span<const char *> &order, bool reset);
    // Shows the value in the setting's widget (a text input shows `text` when given) and stores
    // what the chosen item stands for in the model.
    void ApplySetting(const clockspec::Setting &setting, double value, const QString *text = nullptr);
    void ApplyFactorSetting(const clockspec::Setting &setting, double value, const QString *text);
    const clockspec::Setting *SettingOf(const char *key) const;
    unsigned RowFlags(const char *widget) const;
    double DefaultOf(const clockspec::Setting &setting) const;
    // Runs after each default or reset setting.
    virtual void AfterSettingApplied(const clockspec::Setting &setting, bool reset);
    // Construction set the defaults and showed them: a reset's part left is telling the window
    // and, at the next tick, the pages.
    void AnnounceShownDefaults();
    int CheckedIndex(const char *group) const;
    QRadioButton *GroupButton(const char *group, int index) const;
    // The name of a group's radio, null when the group has no such radio.
    const char *GroupName(const char *group, int index) const;
    void AddLoadNote(const QString &key, const QString &text, const QString &used,
                     const QString &message = QString());
    // A number the file holds for the box of a peripheral that is off, shown as its last value.
    void KeepLastBoxValue(const char *box, const QString &text);
    // The box's selector has its typed source chosen.
    bool TypedSourceChosen(const char *box) const;

    // ---- the rules of the clock pages; a page class's slots run them ----
    // Builds, sets the defaults, connects and starts the tick; the page class calls it from its
    // constructor, once its slots exist. A page made while a BuildLater lives only begins: its
    // maker builds the rest with BuildInSlice.
    void Construct();
    // What a page class does once its page is built.
    virtual void Built() {}
    void InitDefaults();
    // The setters every page with these tables offers; a page class makes them its contract.
    void SetAdcEnable(int index, bool enable);
    void SetUsbEnabled(bool enable);
    void SetUsbOtgEnabled(bool fullSpeed, bool highSpeed);
    void SetFreeRtosEnabled(bool enable);
    void SetClockOutPinNumber(int pin);
    void SetHextEnabled(bool enable);
    void SetHextBypassed(bool bypass);
    void SetLextEnabled(bool enable);
    void SetLextBypassed(bool bypass);
    // The peripheral's flag in the model, its selector's part enabled, then its selector's slot.
    void SetPeripheralClockEnabled(const char *peripheral, bool enable);
    void ResetToDefaults();
    void LoadFromValues(const QHash<QString, QString> &values);
    void RetranslatePage();
    // Before the display is written: false when the page corrected an input and showed again.
    virtual bool BeforeDisplay() { return true; }

    void RtcSelClicked();
    void HextReturnPressed();
    // Return in the HEXT box: false when the typed HEXT was refused.
    bool TakeTypedHext();
    void HextTextChanged(const QString &text);
    void HextDivChanged(int index);
    void PllHextDivClicked();
    void PllMultChanged(int index);
    void PllRcsClicked();
    // The system clock's source (0 HEXT, 1 PLL, 2 HICK) checked or left: the model, the typed clock's
    // box and the HEXT text the source needs.
    void SclkSourceToggled(bool checked, int select);
    void SclkHextToggled(bool checked);
    void SclkPllToggled(bool checked);
    void SclkHickToggled(bool checked);
    // A divider chosen in its combo box: the model takes it, the tree is recomputed and shown; the
    // divider chosen.
    int DividerChanged(int ClockTreeModel::*divider, const char *combo, int index);
    void AhbDivChanged(int index);
    void Apb1DivChanged(int index);
    void Apb2DivChanged(int index);
    void Apb3DivChanged(int index);
    // A bus divider the model raised to keep its bus within the limit: the user is told why.
    void TellRaisedDivider(int bus, int chosen);
    void SystickDivChanged(int index);
    void AdcDivChanged(int index);
    void UsbDivChanged(int index);
    // The USB source selector: USB from the PLL (through usbdiv) or from HICK at 48 MHz.
    void HickToUsbToggled();
    void HickToSclkToggled();
    void ClkoutToggled(bool checked);
    // A clock output of a page with several (its index in the page's groups): the slot of its
    // radios, and the pin the pin view gives it.
    void ClockOutGroupToggled(int output, bool checked);
    void SetClockOutGroupPin(int output, int pin);
    // A peripheral clock selector's slot: the selection stored, the tree recomputed.
    void PeripheralClockToggled(const char *group);
    void PeripheralClockOn(const char *group, bool on)
    {
        if (on)
            PeripheralClockToggled(group);
    }
    // A typed selector clock was edited: only the display follows.
    void TypedClockTextChanged() { UpdateClockDisplay(); }
    // The U output's divider: with USB on the PLL and the system clock elsewhere, the factors are
    // searched again for 48 MHz; otherwise the tree is recomputed.
    void PllFuChanged(int index);
    void UsbDividerChanged();
    void ClockOutDivChanged(int index);
    // A divider combo box whose setting names its model field: the value stored, the tree recomputed.
    void SettingComboChanged(const char *combo, int index);
    // The HEXT divider in front of the RTC: only the RTC box follows.
    void RtcDivChanged(int index);
    // What the checked clock-output source is divided by.
    int ClockOutDivider() const;
    bool ClockOutOnPll() const;
    // Some clock output with a pin runs on the PLL.
    bool ClockOutputOnPll() const;
    void SclkReturnPressed();
    // The PLL's factors for a wanted system clock; false when the clock they give is not it.
    bool SeekSclk(double wanted);
    void SclkTextChanged(const QString &text);
    void ListButtonClicked(const char *button) { TogglePopup(button); }
    void mousePressEvent(QMouseEvent *event) override;
    bool ReadHextIfPllFromHext();
    void ApplyTargetSclk();
    // What item `index` of a combo box stands for.
    double ComboValue(const char *combo, int index) const;
    // The item of a combo box that stands for the value (the map's fallback when none does).
    int ComboIndexOf(const char *combo, double value) const;
    // What button `index` of a radio group stands for (-1: the group's fallback).
    double GroupValue(const char *group, int index) const;
    // The PLL mode the page's kind fixes at reset: 1 on the M/N kinds, else the multiplier's 0.
    int FixedPllMode() const;
    bool Checked(const char *radio) const;
    bool ClkoutChecked(int option) const;
    bool Holds(const clockspec::Clause &clause) const;
    bool SclkFromHext() const { return Checked("sclkselecthext_RadioButton"); }
    bool SclkFromPll() const { return Checked("sclkselectpll_RadioButton"); }
    bool SclkFromHick() const { return Checked("sclkselecthick_RadioButton"); }
    bool PllFromHext() const { return Checked(spec->names.pllFromHext); }
    bool UsbFromPll() const { return !spec->names.usbFromPll || Checked(spec->names.usbFromPll); }
    void SetSclkInputLook(const char *background, int radius);
    void UpdateLextPart();
    void UpdateAdcPart();
    void UpdateRtcDividerPart();
    void UpdateHextPart();
    void UpdatePllPart();
    void UpdateUsbPart();
    // The U output's divider while USB on the PLL or another of the page's users takes the output.
    void UpdateUOutputPart(bool usbOnPll);
    void UpdatePeripheralClockParts();
    // The box's hint where to configure its peripheral, while it is not configured.
    void ShowPeripheralOffTip(const clockspec::PeripheralClock &selector);
    void UpdateFixedClockBoxParts();
    // Writes each fixed-clock box; true when one raises the error.
    bool ShowFixedClockBoxes();
    // The typed source's look and unit while it is chosen or not.
    void ShowTypedSourceChoice(const clockspec::PeripheralClock &selector, bool reset);
    // Selects the combo box of each setting of that model field from the model's value.
    void SyncSettingCombos(int ClockTreeModel::*field);
    // Writes each configured peripheral's clock; true when one beyond its limit raises the error.
    bool ShowPeripheralClocks();
    // The selector boxes the last display showed beyond their limits: a state refresh between
    // two displays (a language switch) keeps their red.
    QSet<QString> selectorsShownBroken;
    const clockspec::PeripheralClock *PeripheralClockOf(const QString &peripheral) const;
    // The clock a selector's checked source gives, in MHz; 0 with none checked.
    double SelectedClock(const clockspec::PeripheralClock &selector) const;
    void SetLextInputEnabled(bool on);
    void SetHextInputEnabled(bool on);
    // A crystal's parts: "<name>_LineEdit", "<name>_Caption" and its pins "<name>in_Label" and
    // "<name>out_Label"; the input's style with the pins configured and without, and its tool tip
    // either way.
    struct Crystal {
        const char *name;
        const char *onStyle;
        const char *offStyle;
        const char *tip;
        const char *offTip;
    };
    // Enables a crystal's parts as its pins are configured (a bypassed crystal leaves OUT unused);
    // its input box, if the page has one.
    QLineEdit *SetCrystalInputEnabled(const Crystal &crystal, bool on, bool bypass);
    // A clock output's parts as the rules read them: the one output of most pages, or one of several.
    struct OutputView {
        clockspec::Span<clockspec::ClockOutOption> options;
        const char *group;
        const char *divs[3];
        const char *caption;
        const char *offTip;
        const char *output;
        int pin;
        bool outputFollowsPin; // the frequency label greys with the block (one of several outputs)
    };
    OutputView SingleOutput() const;
    OutputView GroupOutput(const clockspec::ClockOutGroup &group) const;
    bool OptionChecked(const OutputView &out, int option) const;
    bool OutputOnPll(const OutputView &out) const;
    void SetOutputOptionEnabled(const OutputView &out, int option, bool on);
    // Usable or not with its pin; a checked option whose source went falls back.
    void SetOutputEnabled(const OutputView &out, bool on);
    // The checked source's frequency and the output's, divided by `divider`.
    void ShowOutput(const OutputView &out, int divider);
    void SetClockOutOptionEnabled(int option, bool on);
    // The row of an option whose source may go: usable or not, and where a checked one falls back.
    void SetClockOutRowEnabled(int option, bool on, bool present);
    void SetClockOutPartEnabled(bool on);
    const clockspec::FactorInput *FactorOf(const char *edit) const;
    // A typed factor without its prefix (0 for no number).
    int FactorTextValue(const clockspec::FactorInput &factor) const;

    // Boxes through the message seam, titled and labelled in the page's context.
    void ShowError(const QString &text);
    bool AskToContinue(const QString &text);
    // Whether a question step finds its clock wrong (USB off 48 MHz, the ADC above its bound or APB2).
    bool QuestionRaised(const clockspec::CheckRow &check) const;
    // The question that offers an automatic correction; true for Yes.
    bool AskToAdjust(const QString &text);
    // Emits a signal the page class declares, by name (the base declares none of its own).
    void EmitClockHaveError(bool flag);
    // The 500 ms tick: at most one notification of each kind per tick.
    void StartDebounceTimer();
    // The pending changes told to the pages at the next turn of the event loop instead of at the
    // tick, so that an edit and what follows from it show in one repaint. What that telling
    // changes again waits for the tick, so that pages and clock never answer each other in a loop.
    void PublishSoon();
    void HideOtherPopups(QWidget *keep);
    void TogglePopup(const char *button);
    void HideAllPopups();

    int chipKind;
    ClockTreeModel model;
    QGraphicsScene *scene = nullptr;
    PinGraphicsView *view = nullptr;
    const clockspec::ClockPageSpec *spec = nullptr;
    QHash<QString, QWidget *> widgets;
    QHash<QString, QButtonGroup *> groups;

    // The states that the facade relays, in the order every page keeps them.
    bool freeRtosEnabled = false;
    bool hextEnabled = false;
    bool lextEnabled = false;
    bool lextBypass = false;
    bool hextBypass = false;
    // A design's HEXT that is no number, as its box shows it while the tree runs on the page's own.
    QString unusableLoadedHext;
    bool usbEnabled = false;
    bool usbOtgFs1Enabled = false;
    bool usbOtgHs1Enabled = false;
    QTimer *debounceTimer = nullptr;
    bool publishQueued = false; // PublishSoon's turn of the event loop is ahead
    bool errorShown = false; // the last error state the page announced
    // The clocks beyond their limits at the last display: a user's change that takes another
    // clock beyond its limit says so at once, each time it happens.
    QStringList brokenLimits;
    // Above zero while defaults, a reset or a design's settings are applied: they never speak.
    int settingQuietly = 0;
    // The last ValidateInputs failed on a PLL factor, the model's factors left as they stand.
    bool factorsRefused = false;
    // Above zero while questions are held (HoldQuestions); one was held back meanwhile.
    int questionsHeld = 0;
    bool questionHeldBack = false;
    // The change being shown came from the user on one of this page's widgets.
    bool UserChangeOnPage() const;
    // Above zero while a display writes the widgets (the dividers it selects run their slots).
    int displaying = 0;
    // After a display: a user's change that took a clock beyond its limit is told, once.
    void TellNewLimitBreaks();
    bool clockChangedPending = false;
    // Every clock the pages can ask the page for (each clock of the tree, each peripheral
    // selector's), in a fixed order; and those of the last clock change told, none before the first.
    QVector<double> ToldClocks() const;
    QVector<double> toldClocks;
    bool usbSourceChangedPending = false;
    bool i2sf5SourceChangedPending = false;
    bool adc1Enabled = false;
    bool adc2Enabled = false;
    bool adc3Enabled = false;
    bool adcEnabled = false;
    int clockOutPin = 0;

private:
    // A widget of the tables waiting for its place on the drawing.
    struct Placement {
        QWidget *widget;
        int x;
        int y;
        int z;
    };
    // The parent of new widgets: while the tables are built, a shelf off the page, so that no
    // widget is polished under the page's style before it is seen; `styled` picks the shelf of
    // the widgets that get a sheet of their own.
    QWidget *Home(bool styled = false);
    // Where the page puts a widget or popup of the shared rows.
    QPoint PlaceOf(const char *name, int x, int y) const;
    void BuildPopups();
    // The scene's rectangle: the drawing and the widgets on it, without the combo boxes' pop-ups.
    void FitSceneRect();
    void FitDrawingWidth();
    // The first view is fitted to the view's width until the user resets the zoom to scale 1.
    bool widthFitted = true;
    QWidget *PutInScene(QWidget *widget, int x, int y, int z, QGraphicsProxyWidget **proxy);
    QWidget *BuildRow(const clockspec::WidgetRow &row, int x, int y);
    void DrawStaticTree();
    QList<LoadNote> loadNotes;
    QWidget *shelf = nullptr;
    QWidget *styledShelf = nullptr;
    QIcon listIcon;
    // The row being built gets a style sheet of its own: its label or line edit goes on the styled shelf.
    bool nextStyled = false;
    bool building = false;
    // Made under a BuildLater: the rows from nextRow on and the rest of Construct are still to come.
    bool buildPending = false;
    int nextRow = 0;
    static int buildLater;
    // The rest of Construct once the widgets stand.
    void FinishConstruct();
    bool idlePlacing = false;
    // Places waiting widgets for up to the budget (all when negative); true once all are placed.
    // Without popupsNow the bus lists wait for the drawing's first paint.
    bool PlaceWaitingWidgets(qint64 budgetNs, bool popupsNow = true);
    bool popupsWaiting = false;
    QVector<Placement> pending;
    // Each placed widget's holder in the scene.
    QHash<QWidget *, QGraphicsProxyWidget *> proxies;
    QWidget *widgetLayer = nullptr;
};

// A series' page class as one row: its class (for its name and its texts' context), its group's
// base, its chip kind and its tables (Tables, made once for the program's life). The constructor
// builds the page once the class is its own; a sister page builds on the same class through the
// (kind, tables, parent) constructor it inherits.
#define CLOCK_PAGE_CLASS(Class, Base, kind, tables)                                                    \
public:                                                                                                 \
    explicit Class(QWidget *parent = nullptr)                                                           \
        : Base(kind, clockspec::tables(), parent)                                                       \
    {                                                                                                   \
        Construct();                                                                                    \
    }                                                                                                   \
    static const clockspec::ClockPageSpec &Tables() { return clockspec::tables(); }                     \
    using Base::Base;
